#pragma once
// IJvSvcWPage: the first-page web service of the ENT partners that do not
// use CAS. A partner sends a user's identifier, interleaved with 16 random
// characters of its own and enciphered under the web-service password that
// both sides share ("SANSCAS/MOTDEPASSE"); the service answers, interleaved
// with the same random characters and enciphered the same way, the HTML
// first page of the user's space: a frameset carrying a one-time
// connection token, or an error page. Knowing the password is the partner's
// proof; the echoed random text ties the answer to its request.
//
// The interface is described for the SOAP layer (foundation/Soap.h) and
// implemented by IJvSvcWPageImpl, one instance per call. Main thread only.
#include <cstdint>

#include "foundation/Soap.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// The namespace of the operations (the SOAPAction prefix) and that of the
// remotable types, which is the service description's target namespace.
inline constexpr char16_t cEspaceNomsJvSvcWPage[] = u"urn:JvSvcWDonnees-PortPage";
inline constexpr char16_t cEspaceNomsTypesJvSvcWPage[] = u"urn:JvSvcWDonnees-TypesPage";

// The partner's audience-measurement marking, stored with the token.
struct TParametresMarquageXITI {
  int32_t ID_COLLECTIVITE = 0;
  int32_t ID_PROJET = 0;
  int32_t ID_ETAB = 0;
  int32_t ID_PLATEFORME = 0;
  Chaine ID_PERSO;
  int32_t ID_PROFIL = 0;
};
MK_TYPEINFO_RECORD(TParametresMarquageXITI, MK_CHAMP(TParametresMarquageXITI, ID_COLLECTIVITE, &TypeInfo_Integer),
                   MK_CHAMP(TParametresMarquageXITI, ID_PROJET, &TypeInfo_Integer),
                   MK_CHAMP(TParametresMarquageXITI, ID_ETAB, &TypeInfo_Integer),
                   MK_CHAMP(TParametresMarquageXITI, ID_PLATEFORME, &TypeInfo_Integer),
                   MK_CHAMP(TParametresMarquageXITI, ID_PERSO, &TypeInfo_String),
                   MK_CHAMP(TParametresMarquageXITI, ID_PROFIL, &TypeInfo_Integer));

// The operations, in the interface's order.
enum TypeOperationJvSvcWPage : int32_t {
  OperationJvSvcWPage_GetPremierePageProfesseur,
  OperationJvSvcWPage_GetPremierePageParent,
  OperationJvSvcWPage_GetPremierePageEleve,
};

// Each operation takes AIdentifiant (string) and AMarquageXITI
// (TParametresMarquageXITI, may be absent) and returns a string.
extern const TInterfaceSoap IJvSvcWPage;

// Registers the marking's type, the interface (UTF-8) and its implementing
// class in ARegistre.
void DeclarerJvSvcWPage(TRegistreSoap& ARegistre);
