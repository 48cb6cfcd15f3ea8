#pragma once
// The doses calculator: stock, dilution, pump rate from a wanted dose and the
// dose delivered by a given rate. One recompute reads every input and writes
// the result texts of the steps that apply; the others keep what they showed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvolin {

// calc_radio_01 / calc_radio_02: what the stock is made of.
enum class StockSource { Solution, Lyophilisate };

// calc_radio_03 / calc_radio_04: which way the infusion is computed.
enum class InfusionMode { RateFromDose, DoseFromRate };

struct DosesInputs {
  StockSource stock = StockSource::Solution;
  InfusionMode mode = InfusionMode::RateFromDose;
  double calc_edit_01 = 0;  // solution concentration, %
  double calc_edit_02 = 0;  // solution volume, ml
  double calc_edit_03 = 0;  // lyophilisate, mg
  double calc_edit_04 = 0;  // lyophilisate solvent, ml
  double calc_edit_05 = 0;  // added solvent, ml
  double calc_edit_06 = 0;  // body mass, kg
  double calc_edit_07 = 0;  // wanted dose, in the unit of calc_cmb_01
  double calc_edit_08 = 0;  // current rate, in the unit of calc_cmb_02
  int calc_cmb_01 = 0;      // index into DoseUnits()
  int calc_cmb_02 = 0;      // index into RateUnits()
};

// One text per result panel.
struct DosesTexts {
  std::string calc_panel_03;  // mg
  std::string calc_panel_04;  // mkg
  std::string calc_panel_05;  // mg/ml
  std::string calc_panel_06;  // mkg/ml
  std::string calc_panel_08;  // %
  std::string calc_panel_09;  // mg/ml
  std::string calc_panel_10;  // mkg/ml
  std::string calc_panel_12;  // %
  std::string calc_panel_13;  // ml
  std::string calc_panel_14;  // mg/ml
  std::string calc_panel_15;  // mkg/ml
  std::string calc_panel_18;  // ml/h
  std::string calc_panel_19;  // gut/min
  std::string calc_panel_25;  // duration
  std::string calc_panel_21;  // mkg/kg/min
  std::string calc_panel_22;  // mg/kg/min
  std::string calc_panel_23;  // mkg/min
  std::string calc_panel_24;  // mg/min

  bool operator==(const DosesTexts&) const = default;
};

// Items of calc_cmb_01 and calc_cmb_02.
const std::array<std::string_view, 4>& DoseUnits();
const std::array<std::string_view, 2>& RateUnits();

// The captions every result panel starts with and Clear restores.
DosesTexts DosesClearTexts();

// The texts after one recompute. A step whose condition fails, and a result
// that would not be a finite number, leaves the previous text in place.
DosesTexts RecomputeDoses(const DosesInputs& in, DosesTexts previous);

// The same recompute on the texts in place, as the page makes it on every
// keystroke: only the texts that change are written.
void UpdateDosesTexts(const DosesInputs& in, DosesTexts& texts);

// "DDd, HHh : MMm" for a count of whole minutes; days have no upper limit. A
// negative count is written as its magnitude after a minus: "-00d, 04h : 45m".
std::string MinutesToDuration(std::int64_t minutes);

}  // namespace tarvolin
