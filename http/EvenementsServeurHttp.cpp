#include "http/EvenementsServeurHttp.h"

#include "http/MkConnexionHttp.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TEvenementConnexion, TEvenementHttp, nullptr)
MK_DEFINIR_CLASSE(TLigneEnteteLue, TEvenementConnexion, nullptr)
MK_DEFINIR_CLASSE(TReceptionEnteteRequeteHttp, TEvenementConnexion, nullptr)
MK_DEFINIR_CLASSE(TReceptionDonneesRequeteHttp, TEvenementConnexion, nullptr)
MK_DEFINIR_CLASSE(TEnvoiReponseHttp, TEvenementConnexion, nullptr)
MK_DEFINIR_CLASSE(TEvenementServeur, TEvenementHttp, nullptr)
MK_DEFINIR_CLASSE(TActivationHttp, TEvenementServeur, nullptr)
MK_DEFINIR_CLASSE(TDesactivationHttp, TEvenementServeur, nullptr)
MK_DEFINIR_CLASSE(TErreurActivationHttp, TEvenementServeur, nullptr)
MK_DEFINIR_CLASSE(TEvenementICS, TEvenementHttp, nullptr)

TLigneEnteteLue::TLigneEnteteLue(TMkConnexionHttp* AConnexion, const Chaine& ALigne)
    : TEvenementConnexion(TypeGenreEvenementHttp::GEH_LigneEnteteLue, AConnexion), FLigne(ALigne) {}

TReceptionEnteteRequeteHttp::TReceptionEnteteRequeteHttp(TMkConnexionHttp* AConnexion)
    : TEvenementConnexion(TypeGenreEvenementHttp::GEH_EnteteRequete, AConnexion) {}

TReceptionDonneesRequeteHttp::TReceptionDonneesRequeteHttp(TMkConnexionHttp* AConnexion)
    : TEvenementConnexion(TypeGenreEvenementHttp::GEH_DonneesRequete, AConnexion),
      FPostedDataBuffer(AConnexion != nullptr ? AConnexion->DonneesPostees() : nullptr) {}

TEnvoiReponseHttp::TEnvoiReponseHttp(TMkConnexionHttp* AConnexion, const Chaine& AEntete, TReponseHttp* AReponse)
    : TEvenementConnexion(TypeGenreEvenementHttp::GEH_Reponse, AConnexion), FReponse(AReponse), FEntete(AEntete) {}

TActivationHttp::TActivationHttp(TMkServeurHttp* AServeur)
    : TEvenementServeur(TypeGenreEvenementHttp::GEH_Activation, AServeur) {}

TDesactivationHttp::TDesactivationHttp(TMkServeurHttp* AServeur)
    : TEvenementServeur(TypeGenreEvenementHttp::GEH_Desativation, AServeur) {}

TErreurActivationHttp::TErreurActivationHttp(TMkServeurHttp* AServeur, const std::exception& AException)
    : TEvenementServeur(TypeGenreEvenementHttp::GEH_ErreurActivation, AServeur), FException(&AException) {}

Chaine TErreurActivationHttp::Message() const { return MessageException(*FException); }

TEvenementICS::TEvenementICS(const Chaine& AMessage)
    : TEvenementHttp(TypeGenreEvenementHttp::GEH_LogICS), FMessage(AMessage) {}
