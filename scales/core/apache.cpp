#include "apache.h"

#include <cmath>
#include <string>

#include "number_format.h"

namespace tarvolin {
namespace {

// The APACHE II logit; the base is the stored decimal constant, raised with
// pow rather than exp.
constexpr double kCoefficient = 0.146;
constexpr double kIntercept = -3.517;
constexpr double kBase = 2.718281828459045;
constexpr double kPercent = 100;

constexpr std::string_view kCorrectedPrefix = "Риск смерти (скорректированный): ";

}  // namespace

double ApacheRisk(double x) {
  const double ex = std::pow(kBase, x);
  return kPercent * ex / (ex + 1);
}

ScaleResult ScoreApache(std::span<const int> indices, std::string_view correctionText) {
  ListScore score = ScoreLists(ApacheLists(), indices);
  ScaleResult result;
  result.pointsTexts = std::move(score.pointsTexts);
  if (!score.complete) {
    result.resultTexts = ResultTexts("Оценка по APACHE II: нет данных", "Риск смерти: нет данных",
                                     std::string(kCorrectedPrefix) + "нет данных");
    return result;
  }
  const double x = score.total * kCoefficient + kIntercept;
  // A huge weight overflows e^x' (inf / inf); a very negative one only
  // underflows it to 0, which is a risk of 0.
  const auto weight = ParseDecimal(correctionText);
  const double risk = weight ? ApacheRisk(x + *weight) : 0;
  result.resultTexts = ResultTexts(ScoreText("Оценка по APACHE II: ", score.total),
                                   JoinTexts({"Риск смерти: ", FloatToFixed(ApacheRisk(x)), "%"}),
                                   weight && std::isfinite(risk)
                                       ? JoinTexts({kCorrectedPrefix, FloatToFixed(risk), "%"})
                                       : JoinTexts({kCorrectedPrefix, "нет данных"}));
  return result;
}

}  // namespace tarvolin
