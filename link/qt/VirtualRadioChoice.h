#pragma once
// What was chosen in the Virtual Radio dialog for the radio that runs, so
// that the dialog opens again on that radio rather than on a fresh one.

#include <QMap>
#include <QString>

namespace kx7q {

struct VirtualRadioChoice {
  QString model;
  QString band;
  bool fromFile = false;
  QString file;
  QMap<QString, QString> faults;  // ticked fault: check box name -> value ("" for a switch)
  bool pace = true;
};

}  // namespace kx7q
