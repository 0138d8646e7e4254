package com.zandoria.animaldentist;

import org.engine.lib.EngineActivity;

/**
 * The host activity. The game calls its static methods from the GL thread;
 * each returns the activity, which the game ignores. Promotion and ads are
 * the host's: the bodies only move the work to the UI thread.
 */
public class AnimalDentist extends EngineActivity {
    private static AnimalDentist instance;
    private boolean mainScreen;

    @Override
    protected void onCreate(android.os.Bundle state) {
        instance = this;
        super.onCreate(state);
    }

    public static AnimalDentist getInstance() { return instance; }

    public static AnimalDentist showMore() { return onUi(a -> a.setMoreButtonVisible(true)); }
    public static AnimalDentist hideMore() { return onUi(a -> a.setMoreButtonVisible(false)); }
    public static AnimalDentist mainScreenTrue() { return onUi(a -> a.mainScreen = true); }
    public static AnimalDentist mainScreenFalse() { return onUi(a -> a.mainScreen = false); }

    /** Shows or hides the cross-promotion button of the promotion SDK. */
    protected void setMoreButtonVisible(boolean visible) {}

    private static AnimalDentist onUi(java.util.function.Consumer<AnimalDentist> work) {
        AnimalDentist a = instance;
        if (a != null) a.runOnUiThread(() -> work.accept(a));
        return a;
    }
}
