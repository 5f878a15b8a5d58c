#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

// One element of an exported SVG document, independent of any XML library: its name, its
// attributes in the order they are written, and the elements inside it. Shapes append their
// elements to one of these; the export turns the tree into XML.
struct TExportElement {
    QString Name;
    std::vector<std::pair<QString, QString>> Attributes;
    std::vector<TExportElement> Children;

    // Sets an attribute like XML does: an attribute already present gets the new value in its
    // place, a new one is appended.
    void setAttribute(const QString& name, const QString& value)
    {
        for (auto& [key, old] : Attributes) {
            if (key == name) {
                old = value;
                return;
            }
        }
        Attributes.emplace_back(name, value);
    }

    // The value of an attribute, or nothing when it is not set.
    std::optional<QString> attribute(QStringView name) const
    {
        for (const auto& [key, value] : Attributes)
            if (key == name)
                return value;
        return std::nullopt;
    }

    // Appends an empty child element and returns it (valid until the next child is added).
    TExportElement& addChild(const QString& name)
    {
        Children.push_back(TExportElement{name, {}, {}});
        return Children.back();
    }
};
