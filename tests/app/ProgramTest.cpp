#include "app/ProgramFixture.h"

#include <QFileInfo>

namespace {

using ProgramTest = ProgramFixture;

// Every hookup connected, the program starts and its end writes the settings and the irons into
// the user folder.
TEST_F(ProgramTest, StartsWithEveryHookupAndSavesItsFilesAtItsEnd)
{
    startProgram();
    m_program.reset();
    for (const char* name : {"kv_options.ini", "prickingirons.kvdp"})
        EXPECT_TRUE(QFileInfo::exists(QDir(appDataPath()).filePath(QLatin1String(name)))) << name;
}

} // namespace
