"""scripts/check-layers on small trees built from the fixture's rules."""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get('AD_SOURCE_DIR', os.path.join(os.path.dirname(__file__), '..', '..'))
CHECKER = os.path.join(SOURCE, 'scripts', 'check-layers')
RULES = os.path.join(SOURCE, 'tests', 'fixtures', 'layers', 'layers.conf')

# Each case: the files of a tree (path: text) and the faults expected, as
# "FILE:LINE" of each upward or sideways include.
CASES = [
    ('downward and own-layer includes pass', {
        'src/low/A.h': '#pragma once\n',
        'src/low/B.cpp': '#include "low/A.h"\n#include <vector>\n',
        'src/mid/one/M.cpp': '#include "src/low/A.h"\n#include "mid/one/M.h"\n',
        'src/mid/one/M.h': '#pragma once\n',
        'src/top/T.cpp': '#include "mid/one/M.h"\n#include "mid/two/N.h"\n#include "low/A.h"\n',
        'src/mid/two/N.h': '#pragma once\n',
    }, []),
    ('an upward include fails', {
        'src/low/A.h': '#pragma once\n',
        'src/low/B.cpp': '#include "low/A.h"\n// the renderer asks the director\n#include "top/T.h"\n',
        'src/top/T.h': '#pragma once\n',
    }, ['src/low/B.cpp:3']),
    ('an upward include beside the file fails', {
        'src/mid/one/M.cpp': '#include "../../top/T.h"\n',
        'src/top/T.h': '#pragma once\n',
    }, ['src/mid/one/M.cpp:1']),
    ('folders of an apart layer do not include each other', {
        'src/mid/one/M.cpp': '#include "mid/two/N.h"\n',
        'src/mid/two/N.h': '#pragma once\n',
    }, ['src/mid/one/M.cpp:1']),
    ('the longest folder decides: a host folder inside low is top', {
        'src/low/host/W.cpp': '#include "top/T.h"\n#include "low/A.h"\n',
        'src/low/A.h': '#pragma once\n',
        'src/low/C.cpp': '#include "low/host/W.h"\n',
        'src/low/host/W.h': '#pragma once\n',
        'src/top/T.h': '#pragma once\n',
    }, ['src/low/C.cpp:1']),
    ('files outside the layers and unknown includes are not checked', {
        'tests/X.cpp': '#include "top/T.h"\n#include "low/A.h"\n',
        'src/low/A.h': '#include "nowhere/Missing.h"\n',
        'src/top/T.h': '#pragma once\n',
    }, []),
]


def run_checker(root, rules=RULES):
    return subprocess.run([sys.executable, CHECKER, '--root', root, '--rules', rules],
                          capture_output=True, text=True, check=False)


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for name, files, faults in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                        f.write(text)
                result = run_checker(root)
                reported = [line.split(': ', 1)[0] for line in result.stdout.splitlines() if line]
                if faults:
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    self.assertEqual(reported, faults)
                else:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_report_names_both_layers(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'src', 'low'))
            os.makedirs(os.path.join(root, 'src', 'top'))
            with open(os.path.join(root, 'src', 'low', 'B.cpp'), 'w', encoding='utf-8') as f:
                f.write('#include "top/T.h"\n')
            with open(os.path.join(root, 'src', 'top', 'T.h'), 'w', encoding='utf-8') as f:
                f.write('#pragma once\n')
            result = run_checker(root)
            self.assertEqual(result.stdout.strip(), 'src/low/B.cpp:1: low includes top: "top/T.h"')

    def test_an_unreadable_rule_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            rules = os.path.join(root, 'bad.conf')
            with open(rules, 'w', encoding='utf-8') as f:
                f.write('layer onlyaname\n')
            result = run_checker(root, rules)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn('bad.conf:1', result.stderr)

    def test_the_repository_keeps_its_layers(self):
        result = subprocess.run([sys.executable, CHECKER], capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == '__main__':
    unittest.main()
