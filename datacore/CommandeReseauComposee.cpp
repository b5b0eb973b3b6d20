#include "datacore/CommandeReseauComposee.h"

#include "datacore/ComportementCS.h"
#include "datacore/FormesCommandeModification.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/OutilsSerialisation.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/GestionnaireInterlocuteurs.h"

MK_DEFINIR_SERIALIZABLE(TCommandeReseauComposee, TCommandeReseau)
MK_DEFINIR_SERIALIZABLE(TNotificationsReseau, TCommandeReseauComposee)
MK_DEFINIR_SERIALIZABLE(TCommandeSignalerDechargementBase, TCommandeReseau)

// ----------------------------------------------------- TCommandeReseauComposee

TCommandeReseauComposee::TCommandeReseauComposee(bool ALiberationAuto) : TCommandeReseau(ALiberationAuto) {}

TCommandeReseauComposee::TCommandeReseauComposee(bool AAvecReponse, IInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  FAvecReponse = AAvecReponse;
}

TCommandeReseauComposee::~TCommandeReseauComposee() = default;

void TCommandeReseauComposee::Ajouter(TCommandeReseau* ACommande) {
  if (ACommande == nullptr) return;
  FCommandes.emplace_back(ACommande->CommeInterface());
  ACommande->Liberer();
}

TCommandeReseau* TCommandeReseauComposee::Commande(int32_t AIndice) const {
  return dynamic_cast<TCommandeReseau*>(FCommandes.at(static_cast<size_t>(AIndice)).get());
}

void TCommandeReseauComposee::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  for (int32_t i = 0; i < Nombre(); ++i) {
    IPtr<IResultat> resultat;
    Commande(i)->Envoyer(TComportementLocal::Classe(), 0, resultat);
    if (!resultat) continue;
    if (!AResultat) AResultat = NouvelleErreur(Chaine());
    AResultat->AjouterResultat(resultat);
  }
}

void TCommandeReseauComposee::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireRequete(AFormatter, AFormat);
  FormesCommandeModification::VerifierEcriture(AFormatter->WriteInteger(static_cast<int32_t>(FCommandes.size())));
  for (const IPtr<IInterface>& commande : FCommandes) AFormatter->WriteObject(commande.get(), AFormat);
}

namespace {

// The composites being read on this thread, one inside the other.
thread_local int gProfondeurLecture = 0;

struct TNiveauLecture {
  TNiveauLecture() {
    if (gProfondeurLecture >= TCommandeReseauComposee::cProfondeurMaximale)
      throw EReadError(LoadResString(rsErreurLectureFlux));
    ++gProfondeurLecture;
  }
  ~TNiveauLecture() { --gProfondeurLecture; }
  TNiveauLecture(const TNiveauLecture&) = delete;
  TNiveauLecture& operator=(const TNiveauLecture&) = delete;
};

}  // namespace

void TCommandeReseauComposee::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const TNiveauLecture niveau;
  TCommandeReseau::LireRequete(AFormatter, AFormat);
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  // Each command takes at least the four bytes of its class name's length.
  VerifierNombreElementsLu(AFormatter, nombre, 4);
  std::vector<IPtr<IInterface>> commandes;
  for (int32_t i = 0; i < nombre; ++i) {
    // Read through a reference: whatever class the stream names, the
    // instance lives as long as the reference.
    IPtr<IInterface> objet;
    AFormatter->ReadObject(AFormat, objet);
    if (dynamic_cast<TCommandeReseau*>(objet.get()) == nullptr) throw EReadError(LoadResString(rsErreurLectureFlux));
    commandes.push_back(std::move(objet));
  }
  FCommandes = std::move(commandes);
}

void TCommandeReseauComposee::EcrireReponse(IFormatter*, TypeClasseFormatSerialisation) {}

void TCommandeReseauComposee::LireReponse(IFormatter*, TypeClasseFormatSerialisation) {}

// ------------------------------------------------------ TNotificationsReseau

TNotificationsReseau::TNotificationsReseau(bool ALiberationAuto) : TCommandeReseauComposee(ALiberationAuto) {}

TNotificationsReseau::TNotificationsReseau(IInterlocuteur* AInterlocuteur)
    : TCommandeReseauComposee(false, AInterlocuteur) {}

bool TNotificationsReseau::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNotificationsReseau, ICommandeModification>(this, AIID, AObj) ||
         TCommandeReseauComposee::ChercherInterface(AIID, AObj);
}

// ----------------------------------------------- TCommandeSignalerDechargementBase

void TCommandeSignalerDechargementBase::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (const IPtr<IGestionnaireClientsConnectes> clients = GetExtensionTypee<IGestionnaireClientsConnectes>())
    clients->SignalerDechargementBase(FConnexionEmetteur);
}

namespace CommandeSignalerDechargementBase {

void SignalerDechargementBase() {
  IPtr<IInterlocuteur> interlocuteur;
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->GetInterlocuteur(1, interlocuteur);
  if (!interlocuteur) return;
  TCommandeSignalerDechargementBase commande(interlocuteur.get());
  IPtr<IResultat> resultat;
  commande.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
}

}  // namespace CommandeSignalerDechargementBase

namespace I_NotificationChgt {

IPtr<INotificationChgt> GetNotificationChgt() { return GetExtensionTypee<INotificationChgt>(); }

}  // namespace I_NotificationChgt

// ----------------------------------------------------------------- start

void DeclarerOrdresReseau() {
  TOrdreReseau::GetMetaInfoClasse();
  TCommandeReseau::GetMetaInfoClasse();
  TRequeteReseau::GetMetaInfoClasse();
  TNotificationReseau::GetMetaInfoClasse();
  TCommandeModification::GetMetaInfoClasse();
  TCommandeReseauComposee::GetMetaInfoClasse();
  TNotificationsReseau::GetMetaInfoClasse();
  TCommandeSignalerDechargementBase::GetMetaInfoClasse();
}
