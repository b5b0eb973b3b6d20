#pragma once
// The service interface of the pupils' history rows, as the corrections made
// after a base is read change them (Modifier). It is declared once with its
// every method for the remote calls (services/interfaces/decl); storage
// reaches it through the base's list of service proxies
// (ServicesInvocables::Service). Main thread only.
#include "services/interfaces/ServiceTrv_Historique.h"
