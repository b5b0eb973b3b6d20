#include "link/InstanciateursBaseUTI.h"

#include <memory>

#include "datacore/NetBase.h"
#include "link/GestionnairesArticlesInitiauxUTI.h"
#include "link/NetFormatterBaseUtilisateursAncienne.h"
#include "link/ProxiesBaseCliente.h"
#include "shell/EvenementsProgramme.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/Interlocuteur.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/CreateurBaseUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/users/NetFormatterBaseUtilisateurs.h"

MK_DEFINIR_CLASSE(TInstanciateurBaseUTI, TCustomInstanciateurBase, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurBaseUTIClient, TInstanciateurBaseUTI, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurBaseUTIVLMClient, TInstanciateurBaseUTIClient, nullptr)

// ------------------------------------------------------------ TInstanciateurBaseUTI

TInstanciateurBaseUTI::TInstanciateurBaseUTI(bool AAvecNetBasePubliee, uint8_t AGenreBase)
    : TCustomInstanciateurBase(AAvecNetBasePubliee), FGenreBase(AGenreBase) {}

void TInstanciateurBaseUTI::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassBaseUtilisateursClient());
}

void TInstanciateurBaseUTI::SurCreationNetBase(TNetBase* ANetBase) {
  if (ANetBase != nullptr && ANetBase->GetNumeroBase() == 0) SetBasePubliee(ANetBase);
}

void TInstanciateurBaseUTI::SurDestructionNetBase(TNetBase* ANetBase) { AvantFermetureBase(ANetBase); }

// ------------------------------------------------------------ TInstanciateurBaseUTIClient

TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient(uint8_t AGenreBase)
    : TInstanciateurBaseUTI(false, AGenreBase) {}

void TInstanciateurBaseUTIClient::SurCreationNetBase(TNetBase* ANetBase) {
  TInstanciateurBaseUTI::SurCreationNetBase(ANetBase);
  if (ANetBase == nullptr || ANetBase->GetNumeroBase() != 0) return;
  IPtr<IInterlocuteur> interlocuteur;
  GetInterlocuteurBase(interlocuteur);
  if (!interlocuteur) return;
  try {
    ANetBase->SetProxiesClients(new TProxiesServicesDistantsClientUTI(interlocuteur.get()));
  } catch (...) {
    // Without a working link the copy has no proxies: its built-in rows are
    // then made in its own tables, and nothing else calls the services.
  }
}

void TInstanciateurBaseUTIClient::GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) {
  AInterlocuteur.reset();
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->GetInterlocuteur(8, AInterlocuteur);
}

// ------------------------------------------------------------ TInstanciateurBaseUTIVLMClient

TInstanciateurBaseUTIVLMClient::TInstanciateurBaseUTIVLMClient(uint8_t AGenreBase)
    : TInstanciateurBaseUTIClient(AGenreBase) {}

void TInstanciateurBaseUTIVLMClient::InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  TBaseXiUtilisateurs* baseXi = nullptr;
  TNetBaseUtilisateurs* netBase = nullptr;
  InstancierCouple(ANumeroBase, baseXi, netBase);
  ABaseXi = baseXi;
  ANetBase = netBase;
}

void TInstanciateurBaseUTIVLMClient::InstancierCouple(int32_t ANumeroBase, TBaseXiUtilisateurs*& ABaseXi,
                                                      TNetBaseUtilisateurs*& ANetBase) {
  auto* createur = new TCreateurBaseUtilisateurs();
  const IPtr<IInterface> gardeCreateur(createur->CommeInterface());
  TBaseXiUtilisateurs* baseXi = nullptr;
  TNetBaseUtilisateurs* netBase = nullptr;
  createur->CreerBase(static_cast<uint32_t>(ANumeroBase), &GestionnaireEvenementsProgramme(), baseXi, netBase,
                  static_cast<IInstanciateurBase*>(this));
  std::unique_ptr<TBaseXiUtilisateurs> gardeBase(baseXi);
  std::unique_ptr<TNetBaseUtilisateurs> gardeNetBase(netBase);
  // The scratch copy of a merge holds what the main server sent, nothing
  // more: built-in rows made there would be merged as if they were the
  // server's.
  if (ANumeroBase == 0)
    netBase->SetGestionnairesArticlesInitiaux(new TGestionnaireProfilsServeursInitiauxMonoProfil(baseXi, netBase),
                                              new TGestionnaireUtilisateursInitiauxVLM(baseXi, netBase),
                                              new TGestionnaireGroupesUtilisateursInitiauxVLM(baseXi, netBase),
                                              new TGestionnaireAffectationsUtilisateursInitiauxVLM(baseXi, netBase));
  SurCreationNetBase(netBase);
  ABaseXi = gardeBase.release();
  ANetBase = gardeNetBase.release();
}
