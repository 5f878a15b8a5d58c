#pragma once

#include <QByteArray>
#include <QString>

// The two zip archives the program carries: the built-in template parts ("repository/" with the
// part files, index and folder tree) and the demo projects ("demo/" with one project per
// language). Both are generated from the tables in assets/ by the assets tool.
namespace embeddedarchives {

QByteArray repositoryArchive();
QByteArray demoArchive();

// The demo project files inside the "demo" folder.
inline constexpr const char* kDemoEnglish = "demo_2.0.8_en.kvd";
inline constexpr const char* kDemoJapanese = "demo_2.0.8_ja.kvd";

} // namespace embeddedarchives
