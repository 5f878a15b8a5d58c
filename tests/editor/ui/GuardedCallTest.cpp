/*
 * Connects handlers to widget signals through the guard and checks that exceptions end as messages
 * at the host, while normal calls pass through with or without the signal's argument. The fake
 * host collects the messages in order, which the tests compare as a whole.
 */
#include "editor/ui/GuardedCall.h"
#include "editor/FakeEditorHost.h"

#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ConnectGuarded, AnErrorInAHandlerBecomesTheGuardsMessage)
{
    TFakeEditorHost host;
    QPushButton button;
    connectGuarded(&button, &QPushButton::clicked, &button, host,
                   [] { throw std::runtime_error("The drawing could not be changed."); });
    QSpinBox box;
    // Throws an int, which is no std::exception and carries no text, so the general message is
    // expected. The value 12 goes through without one.
    connectGuarded(&box, &QSpinBox::valueChanged, &box, host, [](int value) {
        if (value == 13)
            throw 13;
    });

    button.click();
    box.setValue(12);
    box.setValue(13);
    EXPECT_EQ(host.messages, (QStringList{QStringLiteral("The drawing could not be changed."),
                                          QStringLiteral("An unexpected error occurred.")}));
}

TEST(ConnectGuarded, TheHandlerGetsTheSignalsArgumentsOrNone)
{
    TFakeEditorHost host;
    QSpinBox box;
    QList<int> values;
    int calls = 0;
    connectGuarded(&box, &QSpinBox::valueChanged, &box, host, [&](int value) { values << value; });
    connectGuarded(&box, &QSpinBox::valueChanged, &box, host, [&] { ++calls; });
    // A new spin box stands at 0, so 4 and 7 are both changes and each handler runs twice.
    box.setValue(4);
    box.setValue(7);
    EXPECT_EQ(values, (QList<int>{4, 7}));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(host.messages.isEmpty());
}

} // namespace
