/*
 * Defines the shared age values, which start inactive, zero and not underage.
 */
#include "model/AgeState.h"

bool AgeState::IsActive = false;
std::int32_t AgeState::Age = 0;
bool AgeState::IsUnderage = false;
