#pragma once
// Lists of texts kept in the user-defaults store as their JSON text.

#include <QString>
#include <QStringList>
#include <optional>

namespace sayline::SettingsArray {

// The list's compact JSON text: elements in order, a forward slash written
// as "\/", other non-ASCII characters as themselves. "[]" for an empty list,
// and also when the list cannot be encoded. Never fails.
QString rawValue(const QStringList& list);

// The list read back from its JSON text; nothing for text that is not JSON,
// JSON that is not an array, or an element that is not a text (null included).
std::optional<QStringList> fromRawValue(const QString& text);

}  // namespace sayline::SettingsArray
