#pragma once
// Saved filter sets: the whole forecast panel (every filter box and text, the free ranges with
// their Win fields, the Karnauh and First/Last Auto boxes), the available numbers, the forecast
// count and the automatic choice, kept under a name in the settings store and shared as a small
// JSON file:
//
//   {"name": "Sum and even",
//    "controls": {"checkFilterEven": "1", "poleFilterChetnie": "2 .. 5", ...}}
//
// Controls are applied in the order the file lists them, as if typed and clicked in that order.
#include "common/types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using ControlList = std::vector<std::pair<QString, QString>>; // (control, value) in order

struct FilterSet {
    QString name;
    ControlList controls;
};

// The controls a filter set holds, in panel order.
const QStringList &FilterSetControls();

// A set from the current control values (a name -> text look-up), in panel order.
FilterSet MakeFilterSet(const QString &name, const std::function<QString(const QString &)> &valueOf);

// JSON text of a set (UTF-8, indented) and back. Reading refuses, naming every fault, a text that
// is not such an object, a control that a set does not hold, and a value the control does not
// take (ValidateControlValue); `error` is then set and nothing is returned.
QByteArray FilterSetToJson(const FilterSet &set);
std::optional<FilterSet> FilterSetFromJson(const QByteArray &json, Lang lang, QString *error);

// The sets kept in the settings store ("FilterSets\All", a JSON array of the sets' texts),
// sorted by name.
std::vector<FilterSet> ReadFilterSets();
// Saves a set (replacing one of the same name) or deletes one; false with the store's error text
// when the store cannot be written.
bool SaveFilterSet(const FilterSet &set, QString *error);
bool DeleteFilterSet(const QString &name, QString *error);
