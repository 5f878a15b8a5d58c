#pragma once

#include <QString>

class TRepositoryService;

// The repository window as the headless commands see it: a modeless window over the repository
// (exchange/ui implements it). Tests connect a scripted fake.
class IRepositoryWindow {
  public:
    virtual ~IRepositoryWindow() = default;
    // Shows the window over the repository, its tree rebuilt from the model.
    virtual void showRepository(TRepositoryService& service) = 0;
    virtual void hideRepository() = 0;
    // A folder chosen in the platform's folder dialog; empty when cancelled.
    virtual QString selectFolder(const QString& title) = 0;
};
