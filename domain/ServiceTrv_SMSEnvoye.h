#pragma once
// The journal of SMS sent of the current base: emptying it through its
// service (the interface and its getter: services/interfaces/ServiceTrv_
// SMSEnvoye.h). Main thread only.
namespace ServiceTrv_SMSEnvoye {

// Goes on past a refused row; False when the call raised or answered an
// error result.
bool SupprimerTous();

}  // namespace ServiceTrv_SMSEnvoye
