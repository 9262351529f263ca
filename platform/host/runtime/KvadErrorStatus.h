#pragma once

namespace Kvad {

/// The host's status code. The values are part of the interface.
enum ErrorStatus : int
{
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfRange = 4,
    eKeyNotFound = 22,
    eEndOfFile = 41,
    eMissingDxfField = 48,
    eInvalidDxfCode = 50,
    eInvalidResBuf = 51,
    eNoFiler = 68,
    eNullObjectId = 100,
    eNotInDatabase = 101,
    eAlreadyInDatabase = 102,
    eWrongObjectType = 103,
    eErased = 104,
    eNotOpen = 105,
    eNotOpenForWrite = 106,
    eOpenForRead = 107,
    eOpenForWrite = 108,
    eNoTransaction = 109,
    eCannotScaleNonUniformly = 150,
    eNonCoplanarGeometry = 151,
    eGeneralModelingFailure = 152,
    eNewerVersion = 301,
    eLockViolation = 310,
    eNoDocument = 311,
};

} // namespace Kvad
