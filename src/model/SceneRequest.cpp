/*
 * Defines the shared scene index, which is 0 until assigned.
 */
#include "model/SceneRequest.h"

std::int32_t SceneRequest::SceneIDs = 0;
