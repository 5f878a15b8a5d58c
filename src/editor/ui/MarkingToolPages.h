#pragma once

class TfrmTandrel;

// The side panel's pages of the construction tools that draw onto existing shapes:
// "tabTop_CenterLine" (centre line) and "tabTop_DistMarking" (marking).
void addMarkingToolPages(TfrmTandrel& window);
