/*
 * Registers the looks components one after another in a single call, so that callers need not name
 * each type themselves.
 */
#include "looks/LooksTypes.h"

#include "looks/AndroidDialog.h"
#include "looks/loadPhotos.h"
#include "looks/LoadRevista.h"
#include "looks/LookFiles.h"
#include "looks/ScreenShot.h"
#include "looks/SerilizeElements.h"

void RegisterLooksTypes() {
    RegisterSerilizeElements();
    RegisterloadPhotos();
    RegisterLookFiles();
    RegisterLoadRevista();
    RegisterScreenShot();
    RegisterAndroidDialog();
}
