#include "link/GestionMessageALireClient.h"

#include <memory>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/OutilsSerialisation.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/Interlocuteur.h"
#include "link/RessourcesMachineAEtats.h"
#include "services/interfaces/Service_MessagesALire.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_OBJET_SERIALISABLE(TListeMessagesParDestinataire, TObjetSerialisable)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TMessageUtilisateur, TResultatAvecTitre, new TMessageUtilisateur)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TMessageEchecArchivage, TMessageUtilisateur, new TMessageEchecArchivage)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TMessageEchecSauvegarde, TMessageUtilisateur, new TMessageEchecSauvegarde)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TMessageAvertissementSMS, TMessageUtilisateur, new TMessageAvertissementSMS)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TMessageMiseAJourClientSurDisqueDistant, TMessageUtilisateur,
                                       new TMessageMiseAJourClientSurDisqueDistant)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TMessageMiseAJourClientSpecifique, TMessageUtilisateur,
                                       new TMessageMiseAJourClientSpecifique)
MK_DEFINIR_CLASSE(TGestionMessageALireClient, TObjetInterfacable, nullptr)

// ---- the list

TListeMessagesParDestinataire::TListeMessagesParDestinataire(bool ALiberationAuto)
    : TObjetSerialisable(ALiberationAuto) {}

// The list's form is a result's: the count, then each message as an object,
// an object that is not a result being dropped on reading.
void TListeMessagesParDestinataire::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  IPtr<TResultat> conteneur(new TResultat());
  for (const IPtr<IResultat>& message : Messages) conteneur->AjouterResultat(message);
  conteneur->Serialiser(AFormatter, AFormat);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  IPtr<TResultat> conteneur(new TResultat());
  conteneur->Deserialiser(AFormatter, AFormat);
  Messages.clear();
  for (const IPtr<IResultat>& message : conteneur->GetResultats()) Messages.push_back(message);
}

void TMessageUtilisateur::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultatAvecTitre::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FTitre);
  AFormatter->WriteString(FMessage);
}

void TMessageUtilisateur::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultatAvecTitre::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FTitre));
  ExigerLecture(AFormatter->ReadString(FMessage));
}

void DeclarerMessagesALire() {
  TListeMessagesParDestinataire::GetMetaInfoClasse();
  TMessageUtilisateur::GetMetaInfoClasse();
  TMessageEchecArchivage::GetMetaInfoClasse();
  TMessageEchecSauvegarde::GetMetaInfoClasse();
  TMessageAvertissementSMS::GetMetaInfoClasse();
  TMessageMiseAJourClientSurDisqueDistant::GetMetaInfoClasse();
  TMessageMiseAJourClientSpecifique::GetMetaInfoClasse();
}

// ---- the manager

TGestionMessageALireClient::TGestionMessageALireClient(
    const IPtr<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte,
    const IPtr<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs)
    : TObjetInterfacable(true),
      FGestionUtilisateurConnecte(AGestionUtilisateurConnecte),
      FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {
  DeclarerMessagesALire();
}

TGestionMessageALireClient::~TGestionMessageALireClient() = default;

bool TGestionMessageALireClient::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionMessageALireClient, IGestionMessageALireClient>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

Chaine TGestionMessageALireClient::TexteAvertissement(const IPtr<IResultat>& AMessages) {
  Chaine texte;
  I_Resultat::MessageComplet(AMessages, true, u"\r\n- ", texte);
  size_t debut = 0;
  while (debut < texte.size() && texte[debut] < 33) ++debut;
  return texte.substr(debut);
}

void TGestionMessageALireClient::RecupererMessages(const std::vector<int32_t>& AInterlocuteurs, int32_t AValeur1,
                                                   int32_t AValeur2) {
  IPtr<IResultat> collecte;
  const TypeGenreUtilisateur genre = FGestionUtilisateurConnecte ? FGestionUtilisateurConnecte->GenreUtilisateur()
                                                                 : static_cast<TypeGenreUtilisateur>(0);
  const uint32_t ident = FGestionUtilisateurConnecte ? FGestionUtilisateurConnecte->IdentRessource() : 0;
  for (int32_t interlocuteur : AInterlocuteurs) {
    TListeProxiesServicesInvocables* liste = I_GestionnaireInterlocuteurs::ListeProxiesInterlocuteur(interlocuteur);
    if (liste == nullptr || !liste->ProxyRecense(IServiceMessagesALire::IID)) continue;
    TObject* objet = nullptr;
    IPtr<IResultat> resultat;
    try {
      IPtr<IServiceMessagesALire> service;
      Service_MessagesALire::ServiceMessagesALire(liste, service);
      resultat = service->RecupererMessagesDestinataire(static_cast<uint8_t>(genre), ident, AValeur1, AValeur2, objet);
    } catch (const std::exception&) {
      // A server that cannot give its messages now keeps them for the next
      // time: nothing to show.
      delete objet;
      continue;
    }
    std::unique_ptr<TObject> possede(objet);
    auto* liste2 = dynamic_cast<TListeMessagesParDestinataire*>(objet);
    if (resultat || liste2 == nullptr) continue;
    for (const IPtr<IResultat>& message : liste2->Messages) {
      if (!message) continue;
      if (!collecte) collecte = IPtr<IResultat>(new TResultat());
      collecte->AjouterResultat(message);
    }
  }
  if (collecte) AfficherAvertissement(LoadResString(rsLienAvertissements), TexteAvertissement(collecte));
}

void TGestionMessageALireClient::TraiterMessage(int32_t AInterlocuteur, const Chaine& ACategorie, uint8_t AGenre,
                                                uint32_t AIdent, const IPtr<IResultat>& AMessage, uint8_t AOptions) {
  const bool pourUtilisateurConnecte =
      FGestionUtilisateurConnecte && AGenre == static_cast<uint8_t>(FGestionUtilisateurConnecte->GenreUtilisateur()) &&
      AIdent == FGestionUtilisateurConnecte->IdentRessource();
  if (pourUtilisateurConnecte && (AOptions & 1) == 0) {
    const IPtr<IResultatAvecTitre> avecTitre = Supports<IResultatAvecTitre>(AMessage);
    AfficherMessage(avecTitre ? avecTitre->GetTitre() : Chaine(), AMessage ? AMessage->GetMessage() : Chaine());
    return;
  }
  IPtr<IServiceMessagesALire> service;
  Service_MessagesALire::ServiceMessagesALire(I_GestionnaireInterlocuteurs::ListeProxiesInterlocuteur(AInterlocuteur),
                                              service);
  service->TransmettreMessage(ACategorie, AGenre, AIdent, AMessage);
}

void TGestionMessageALireClient::TraiterMessageUtilisateurCourant(int32_t AInterlocuteur, const Chaine& ACategorie,
                                                                  const IPtr<IResultat>& AMessage, uint8_t AOptions) {
  TBaseXiUtilisateurs* base = FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->GetBaseUtilisateurs() : nullptr;
  TXiUtilisateur* table = base != nullptr ? base->Utilisateurs() : nullptr;
  if (table == nullptr) return;
  TypeUtilisateur utilisateur;
  if (!table->TryLireArticle(table->GestionCourant()->NumeroArticleCourant(), utilisateur)) return;
  TraiterMessage(AInterlocuteur, ACategorie, 0, utilisateur.Ident, AMessage, AOptions);
}

void TGestionMessageALireClient::AfficherAvertissement(const Chaine& ATitre, const Chaine& ATexte) {
  AfficherMessage(ATitre, ATexte);
}

void TGestionMessageALireClient::AfficherMessage(const Chaine& ATitre, const Chaine& ATexte) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdDivers),
                             LoadResString(I_JournalEvenements_RS_PrioriteWarning), ATitre, ATexte, 1);
}
