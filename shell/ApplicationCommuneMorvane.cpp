#include "shell/ApplicationCommuneMorvane.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/Hachage.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "platform/AppelInstance.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "platform/VerrouNomme.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TModeCommitApplication, TObjetInterfacable, nullptr);
MK_DEFINIR_CLASSE(TApplicationCommuneMorvane, TApplicationDBMorvane, nullptr);

namespace {
TActionsLigneDeCommande gActionsLigneDeCommande = nullptr;
TApplicationCommuneMorvane::TRoutineMontrerInstance gRoutineMontrerInstance = nullptr;
// Where a newer XML library can be had.
constexpr char16_t kAdresseBibliothequeXml[] = u"https://gitlab.gnome.org/GNOME/libxml2";
}  // namespace

bool TModeCommitApplication::GetModeCommit() { return false; }

bool TModeCommitApplication::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TModeCommitApplication, IModeCommit>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

struct TApplicationCommuneMorvane::TSlotInstance {
  TVerrouNomme Verrou;
  TPointAppelInstance Point;
};

TApplicationCommuneMorvane::TApplicationCommuneMorvane() = default;
TApplicationCommuneMorvane::~TApplicationCommuneMorvane() = default;

void TApplicationCommuneMorvane::DefinirActionsLigneDeCommande(TActionsLigneDeCommande AActions) {
  gActionsLigneDeCommande = AActions;
}

void TApplicationCommuneMorvane::DefinirRoutineMontrerInstance(TRoutineMontrerInstance ARoutine) {
  gRoutineMontrerInstance = ARoutine;
}

bool TApplicationCommuneMorvane::TraiterLigneDeCommande() {
  if (TApplicationDBMorvane::TraiterLigneDeCommande()) return true;
  return gActionsLigneDeCommande != nullptr && gActionsLigneDeCommande(*this);
}

void TApplicationCommuneMorvane::Initialiser() {
  TApplicationDBMorvane::Initialiser();
  VerifierMSXML();
  // Any part of the program finds the link's interlocutors here, by kind;
  // the server enters them when it starts.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(new TGestionnaireInterlocuteurs()));
}

void TApplicationCommuneMorvane::VerifierMSXML() {
  bool valide = false;
  try {
    const TDocumentXml document = TDocumentXml::Creer();
    document.DefinirDeclaration(u"1.0", u"UTF-8");
    const TNoeudXml racine = document.CreerElement(u"racine");
    document.SetElementDocument(racine);
    racine.AjouterEnfant(document.CreerElement(u"noeud"));
    valide = !document.EnUtf8().empty();
  } catch (const std::exception&) {
    // Whatever went wrong, the answer is the library message below.
  }
  if (!valide)
    throw Exception(LoadResString(rsMSXMLIntrouvable) + u"\n" + LoadResString(rsMSXMLMisesAJour) +
                    kAdresseBibliothequeXml + u".");
}

void TApplicationCommuneMorvane::Demarrer() {
  TApplicationDBMorvane::Demarrer();
  if (!TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                       IPtr<IInterface>(new TModeCommitApplication()));
}

void TApplicationCommuneMorvane::Arreter() {
  // A stopping program is no longer brought forward: its call points close
  // here, its names stay held until the application goes.
  for (const std::unique_ptr<TSlotInstance>& slot : FSlotsInstance) slot->Point.Fermer();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  TApplicationDBMorvane::Arreter();
}

void TApplicationCommuneMorvane::SurErreurVerification(IErreur* AErreur) {
  Chaine texte;
  if (AErreur != nullptr) {
    texte = AErreur->GetMessage();
    // The faults of a verification are its sub-results, every level flattened.
    const IResultats tous = AErreur->GetTousLesResultats();
    if (tous.Length() > 0) texte += u"\r\n\r\n" + LoadResString(rsDetailErreurBaseDeDonnees) + u"\r\n";
    for (int32_t i = 0; i < tous.Length(); ++i) texte += u"\r\n" + (tous[i] ? tous[i]->GetMessage() : Chaine());
  }
  AfficherMessage(LoadResString(rsErreurBaseDeDonnees), texte);
}

void TApplicationCommuneMorvane::DebutTraitementRequete(IPtr<IInterface>& AInterface) { AInterface.reset(); }

void TApplicationCommuneMorvane::FinTraitementRequete(IPtr<IInterface>& AInterface) { AInterface.reset(); }

bool TApplicationCommuneMorvane::EstOccupe(int32_t) { return false; }
bool TApplicationCommuneMorvane::EstEnModeExclusif(int32_t) { return false; }

void TApplicationCommuneMorvane::SignalerTraitementBases(bool) {}

void TApplicationCommuneMorvane::VerifierInstanceUnique(bool AAfficherMessage, const Chaine& ANom,
                                                        int32_t ANombre, const Chaine& AClasseFenetre) {
  const Chaine nomParDefaut = u"Global\\" + FNomApplication;
  for (int32_t k = 1; k <= ANombre; ++k) {
    Chaine nom = ANom;
    if (k > 1) nom = (ANom.empty() ? nomParDefaut : ANom) + IntToStr(k);
    // Every lock name lives in the machine-wide space, as "Global\" names do.
    const Chaine nomVerrou = u"Global\\" + (nom.empty() ? FNomApplication : nom);
    auto slot = std::make_unique<TSlotInstance>();
    switch (slot->Verrou.Prendre(nomVerrou)) {
      case TVerrouNomme::vnPris: {
        Chaine raison;
        const Chaine classe = AClasseFenetre;
        const auto montrer = [classe] {
          if (gRoutineMontrerInstance != nullptr) gRoutineMontrerInstance(classe);
        };
        // Without its call point the name still marks this copy; a later
        // copy then cannot bring it forward, which the event journal says.
        if (!slot->Point.Ouvrir(nomVerrou, montrer, raison))
          if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
            journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                                       LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                                       LoadResString(rsInstanceUniqueTitre),
                                       Format(LoadResString(rsInstanceUniqueAppelImpossible), {raison}), 1);
        FSlotsInstance.push_back(std::move(slot));
        return;
      }
      case TVerrouNomme::vnDejaTenu:
        // The holder comes forward on its own loop; this copy does not wait.
        TPointAppelInstance::Appeler(nomVerrou);
        break;
      case TVerrouNomme::vnAccesRefuse:
        // Another user's copy: out of reach.
        break;
    }
  }
  if (!AAfficherMessage) throw Exception(Chaine());
  if (ANombre == 1) throw Exception(LoadResString(rsInstanceUniqueUneFois));
  throw Exception(Format(LoadResString(rsInstanceUniqueNFois), {ANombre}));
}

TApplicationCommuneMorvane& ApplicationCommuneMorvane::ApplicationCommune() {
  return *TranstyperObjet<TApplicationCommuneMorvane>(&ApplicationMorvane::Application());
}

Chaine ApplicationCommuneMorvane::NomInstanceUnique(const Chaine& ADossierProgramme) {
  return Hachage::MD5EnHexa(Hachage::MD5Chaine(AnsiLowerCase(ADossierProgramme)));
}
