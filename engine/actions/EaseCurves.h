#pragma once
// The easing curves (Robert Penner's equations): progress 0..1 in, shaped
// progress out. Every curve maps 0 to 0 and 1 to 1; back and elastic
// curves leave 0..1 on the way.
namespace engine::ease {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace engine::ease
