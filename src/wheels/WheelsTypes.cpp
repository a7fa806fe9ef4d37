/*
 * Forwards one call to the four wheel components' own registration functions.
 */
#include "wheels/WheelsTypes.h"

#include "wheels/ChosenPlate.h"
#include "wheels/DragRoll.h"
#include "wheels/Wheelspeen.h"
#include "wheels/WheelSpinLS.h"

void RegisterWheelsTypes() {
    RegisterDragRoll();
    RegisterChosenPlate();
    RegisterWheelSpinLS();
    RegisterWheelspeen();
}
