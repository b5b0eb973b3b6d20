#include "storage/bases/NetBaseClientServeurVLM.h"

#include "base/BaseXiVlm.h"
#include "datacore/BaseXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Erreur.h"
#include "foundation/Fichier.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/ObjRegistre.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
#include "shell/OptionsLibrairies.h"
#include "storage/bases/CorrectionsApresChargementBase.h"
#include "storage/bases/CorrectionsApresLectureVlm.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/bases/TraitementsApresChargementVlm.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TNetBaseClientServeurVLM, TNetBaseVlm, nullptr)

// The product's registry of formatter classes, unchanged, except that it
// remembers the class and the name of the last file whose header it read:
// the check of a file's version refuses by the class that will read it.
class TListeFormattersClientServeurVLM : public TObjetInterfacable, public IListeNetFormatterClass {
 public:
  explicit TListeFormattersClientServeurVLM(const IPtr<IListeNetFormatterClass>& AListe)
      : TObjetInterfacable(true), FListe(AListe) {}

  TNetFormatterClass GetClasseCourante() override { return FListe->GetClasseCourante(); }
  TNetFormatterClass ChercherClasse(INetFichierBase* ANetFichier) override {
    return FListe->ChercherClasse(ANetFichier);
  }
  TNetFormatterClass ChercherClasse(IFormatter* AFormatter, const Chaine& AExtension) override {
    return FListe->ChercherClasse(AFormatter, AExtension);
  }
  int32_t LireVersionFichier(const Chaine& ANomFichier, TNetFormatterClass& AClasse, TypeVersion& AVersion,
                             TypeProduitMorvaneKelsa& AProduit) override {
    AClasse = nullptr;
    const int32_t code = FListe->LireVersionFichier(ANomFichier, AClasse, AVersion, AProduit);
    FNomFichierLu = ANomFichier;
    FClasseLue = AClasse;
    return code;
  }
  int32_t LireVersion(IFormatter* AFormatter, const Chaine& AExtension, TNetFormatterClass& AClasse,
                      TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override {
    return FListe->LireVersion(AFormatter, AExtension, AClasse, AVersion, AProduit);
  }

  const Chaine& NomFichierLu() const { return FNomFichierLu; }
  TNetFormatterClass ClasseLue() const { return FClasseLue; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TListeFormattersClientServeurVLM, IListeNetFormatterClass>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IListeNetFormatterClass> FListe;
  Chaine FNomFichierLu;
  TNetFormatterClass FClasseLue = nullptr;
};

namespace {

constexpr char16_t cNetBaseClientServeurVLMExtension[] = u".vlm";
constexpr char16_t cNetBaseClientServeurVLMCleSite[] = u"AdresseSiteTelechargement";

// What the product does with a file read by a formatter class.
enum class TypeNetBaseClientServeurVLMRegle : uint8_t {
  VersionMinimale10,  // refused below version 10 (text 1)
  FichierTessarin,    // always refused: the grade book reads it
  Accepte,
  Sauvegarde2007,     // always refused (text 2, "2007")
  Sauvegarde2008,     // always refused (text 2, "2008")
};

struct TypeNetBaseClientServeurVLMClasse {
  const char16_t* Nom;
  TypeNetBaseClientServeurVLMRegle Regle;
};

// By class name: the grade book's formatters live in another product.
constexpr TypeNetBaseClientServeurVLMClasse cNetBaseClientServeurVLMClasses[] = {
    {u"TVlmFormatterFichierVlm", TypeNetBaseClientServeurVLMRegle::VersionMinimale10},
    {u"TVlmFormatterFichierVlmAncien", TypeNetBaseClientServeurVLMRegle::VersionMinimale10},
    {u"TVlmFormatterTessarinAncien", TypeNetBaseClientServeurVLMRegle::VersionMinimale10},
    {u"TVlmFormatterTessarinMonoFichier", TypeNetBaseClientServeurVLMRegle::FichierTessarin},
    {u"TVlmFormatterVLMMonoFichier", TypeNetBaseClientServeurVLMRegle::Accepte},
    {u"TVlmFormatterViraMelAncienMonoFichier", TypeNetBaseClientServeurVLMRegle::Sauvegarde2007},
    {u"TVlmFormatterFichierVlmAgrege", TypeNetBaseClientServeurVLMRegle::Sauvegarde2008},
};

Chaine NetBaseClientServeurVLMTexteErreur(IResultat* AErreur) {
  Chaine texte = AErreur->GetMessage();
  const IResultats sousResultats = AErreur->GetTousLesResultats();
  if (sousResultats.Length() == 0) return texte;
  texte += u"\r\n";
  texte += LoadResString(rsStockageClientServeurDetail);
  for (const IPtr<IResultat>& sousResultat : sousResultats) {
    if (!sousResultat) continue;
    texte += u"\r\n";
    texte += sousResultat->GetMessage();
  }
  return texte;
}

}  // namespace

TNetBaseClientServeurVLM::TNetBaseClientServeurVLM(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                                   TNetFichierParametresClass AClasseFichierParametres,
                                                   TMulticastEventsManager* AEvenementsProgramme,
                                                   IInterface* AInstanciateurBase, uint32_t AOperationsInitiales,
                                                   TBaseXi* ABaseXi)
    : TNetBaseVlm(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme, AInstanciateurBase,
                  AOperationsInitiales, ABaseXi) {
  if (GetListeNetFormatterClass()) {
    FListeMemorisee = new TListeFormattersClientServeurVLM(GetListeNetFormatterClass());
    SetListeNetFormatterClass(IPtr<IListeNetFormatterClass>(FListeMemorisee));
  }
}

TNetBaseClientServeurVLM::~TNetBaseClientServeurVLM() {
  // A read that never ended leaves the identifier's subscription behind.
  DesabonnerIdentificateur();
  FNetBaseTessarin.reset();
}

bool TNetBaseClientServeurVLM::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == INetBaseTessarin::IID) {
    *AObj = nullptr;
    return FNetBaseTessarin && FNetBaseTessarin->QueryInterface(AIID, AObj) == S_OK;
  }
  return TNetBaseVlm::ChercherInterface(AIID, AObj);
}

void TNetBaseClientServeurVLM::SetNetBaseTessarin(INetBaseTessarin* ANetBaseTessarin) {
  FNetBaseTessarin = IPtr<INetBaseTessarin>(ANetBaseTessarin);
}

Chaine TNetBaseClientServeurVLM::ExtensionProduit() { return cNetBaseClientServeurVLMExtension; }

// ---- Reading -------------------------------------------------------------------

void TNetBaseClientServeurVLM::AvantLectureBase(IPtr<IResultat>& AErreur) {
  TNetBaseVlm::AvantLectureBase(AErreur);
  TBaseXiVlm* xi = GetBaseXiVlm();
  if (xi == nullptr || xi->Publisher() == nullptr || xi->ParametresPropriete() == nullptr) return;
  xi->Publisher()->GestionAbonnementParametreBase(
      true, TypeCallbackNotification(this, &TNetBaseClientServeurVLM::SurChangementIdentificateur),
      xi->ParametresPropriete(), u"PARIDENTIFICATEUR", cNotifApresModification);
  FAbonneIdentificateur = true;
}

void TNetBaseClientServeurVLM::SurChangementIdentificateur(TPublisher*, TOpenArray<Chaine>, void*) {
  if (EstOperationEnCours(onb_BaseCopie) || GetBaseXiVlm() == nullptr) return;
  auto* fichiers = dynamic_cast<TXiFichierExterne*>(GetBaseXiVlm()->GetTable(TXiFichierExterne::StaticClass()));
  if (fichiers != nullptr) fichiers->ReinitialiserConfiguration(GetNomBase());
}

void TNetBaseClientServeurVLM::ApresLectureBase(IProgression* AProgression, IPtr<IResultat>& AErreur) {
  TNetBaseVlm::ApresLectureBase(AProgression, AErreur);
  TBaseXiVlm* xi = GetBaseXiVlm();
  CorrectionsApresLectureVlm::CorrigerDonneesApresLecture(this, xi);
  // A converted base still refers to the files of its old version: only a
  // base of the program's own version drops the rows of vanished files.
  const TypeVersion programme = Type_ProduitMorvaneKelsa::TronquerVersion(GetVersionProgramme(), 3);
  const TypeVersion lue = Type_ProduitMorvaneKelsa::TronquerVersion(GetVersionFichierLu(), 3);
  TListeProxiesServicesInvocables* services = GetProxies();
  if (Type_ProduitMorvaneKelsa::VersionsEgales(programme, lue) && services != nullptr &&
      services->ProxyRecense(IServiceFichierExterne::IID)) {
    IPtr<IServiceFichierExterne> service;
    ServiceCP_FichierExterne::ServiceFichierExterne(services, service);
    service->SupprimerFichiersObsoletes();
  }
  if (xi != nullptr && xi->Publisher() != nullptr) xi->Publisher()->ViderAbonnes();
  FAbonneIdentificateur = false;
  if (FNetBaseTessarin) AppliquerArticlesSupprimes();
}

void TNetBaseClientServeurVLM::AppliquerArticlesSupprimes() {
  TNetParametresTessarin* groupe = FNetBaseTessarin->GetNetParametres();
  TBaseXiVlm* xi = GetBaseXiVlm();
  if (groupe == nullptr || xi == nullptr || xi->ParametresTessarin() == nullptr) return;
  groupe->ReconstruireArticlesSupprimes();
  TArticlesSupprimes* copies = xi->ParametresTessarin()->GetArticlesSupprimes();
  // A cascade is kept whole (a service and the rows that name it): a row
  // still named by a row deleted later in the sweep is retried once that
  // row is gone, until a sweep deletes nothing more. A row still named by
  // a row that the grade book did not delete stays.
  bool refusees = true;
  for (bool supprimees = true; supprimees && refusees;) {
    supprimees = false;
    refusees = false;
    for (int32_t rang = 0; rang < xi->NbTables(); ++rang) {
      TXiClientServeur_* table = xi->GetTableParRang(rang);
      TXiClientServeur_* copie = copies->GetArticles(table);
      if (copie == nullptr) continue;
      for (uint32_t numero = 1; numero <= copie->PlusGrandNumero(); ++numero) {
        if (!copie->ArticleExiste(numero)) continue;
        const uint32_t ident = copie->GetIdentDeNumero(numero);
        const uint32_t numeroBase = ident != 0 ? table->GetNumeroDIdent(ident) : 0;
        if (numeroBase == 0) continue;
        try {
          table->Supprimer(numeroBase);
          supprimees = true;
        } catch (const Exception&) {
          refusees = true;
        }
      }
    }
  }
}

void TNetBaseClientServeurVLM::LireBase(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                                        IPtr<IResultat>& AErreur) {
  try {
    TNetBaseVlm::LireBase(AFournisseur, AProgression, AErreur);
  } catch (EExceptionAbandonLecture& e) {
    DesabonnerIdentificateur();
    AfficherErreurBase(e.GetResultat().get());
    throw;
  } catch (...) {
    DesabonnerIdentificateur();
    throw;
  }
  AfficherErreurBase(AErreur.get());
}

void TNetBaseClientServeurVLM::DesabonnerIdentificateur() {
  if (!FAbonneIdentificateur) return;
  FAbonneIdentificateur = false;
  TBaseXiVlm* xi = GetBaseXiVlm();
  if (xi == nullptr || xi->Publisher() == nullptr) return;
  xi->Publisher()->GestionAbonnementParametreBase(
      false, TypeCallbackNotification(this, &TNetBaseClientServeurVLM::SurChangementIdentificateur),
      xi->ParametresPropriete(), u"PARIDENTIFICATEUR", cNotifApresModification);
}

bool TNetBaseClientServeurVLM::TraitementApresChargement(const TypeVersion& AVersion, bool AFlag,
                                                         IProgression* AProgression) {
  TNetBaseVlm::TraitementApresChargement(AVersion, AFlag, AProgression);
  TListeProxiesServicesInvocables* services = GetProxies();
  if (services != nullptr && services->ProxyRecense(IServiceCopieUtilisateur::IID)) {
    IPtr<IServiceCopieUtilisateur> service;
    ServiceTrv_CopieUtilisateur::ServiceCopieUtilisateur(services, service);
    service->Synchroniser();
  }
  TraitementsExternesBase::ControlerFichiersExternes(GetBaseXi(), AProgression);
  TraitementsApresChargementVlm::TraitementsApresChargement(this, GetBaseXiVlm(), AVersion);
  CorrectionsApresChargementBase::Executer(AVersion, this, AProgression);
  TerminerOperation(onb_ConversionDonnees);
  return true;
}

// ---- Declarations and set-up ---------------------------------------------------

void TNetBaseClientServeurVLM::Recenser() {
  TNetBaseVlm::Recenser();
  if (FNetBaseTessarin) FNetBaseTessarin->DeclarerNetParametres();
}

TNetBase* TNetBaseClientServeurVLM::CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                                  TNetFichierParametresClass AClasseFichierParametres,
                                                  TMulticastEventsManager* AEvenementsProgramme,
                                                  IInterface* AInstanciateurBase, TCustomFormatterClass,
                                                  uint32_t AOperationsInitiales, TBaseXi* ABaseXi) {
  return new TNetBaseClientServeurVLM(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme,
                                      AInstanciateurBase, AOperationsInitiales, ABaseXi);
}

void TNetBaseClientServeurVLM::ReprendreReglages(TNetBase* AAutreBase) {
  TNetBaseVlm::ReprendreReglages(AAutreBase);
  if (AAutreBase != nullptr && Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(AAutreBase)))
    SetNetBaseTessarin(new TVlmImplNetBaseTessarin(this));
}

void TNetBaseClientServeurVLM::InitialiserNouvelleBase(const TInitialiseurNetBase& AInitialiseur, bool ACharger,
                                                       IPtr<IResultat>& AErreur) {
  TNetBaseVlm::InitialiserNouvelleBase(AInitialiseur, ACharger, AErreur);
  // The identifier is the property block's counter: a new base starts it
  // again.
  if (GetBaseXiVlm() != nullptr && GetBaseXiVlm()->ParametresPropriete() != nullptr)
    GetBaseXiVlm()->ParametresPropriete()->SetIdentificateur(0);
  if (GetNumeroBase() == 0) TraitementsExternesBase::SetProfesseurCourant(0);
}

void TNetBaseClientServeurVLM::PreparerBaseXi() {
  TNetBaseVlm::PreparerBaseXi();
  TraitementsExternesBase::SurInitialisationBaseXi(GetBaseXi());
  if (GetNumeroBase() == 0) TraitementsExternesBase::ReinitialiserOptionsAffichage();
  TraitementsExternesBase::PreparerInfirmerie(GetBaseXi());
  if (GetNumeroBase() == 0) TraitementsExternesBase::ReinitialiserInfirmerie();
}

void TNetBaseClientServeurVLM::LibererBase() {
  if (GetNumeroBase() == 0) TraitementsExternesBase::ViderGrilleAbsences(false);
  TNetBaseVlm::LibererBase();
  FNetBaseTessarin.reset();
}

// ---- Versions and files --------------------------------------------------------

Chaine TNetBaseClientServeurVLM::AdresseSiteTelechargement() {
  Chaine adresse;
  if (ObjRegistre::Registre() != nullptr) adresse = ObjRegistre::LireSession(cNetBaseClientServeurVLMCleSite);
  return adresse.empty() ? LoadResString(rsStockageClientServeurSiteTelechargementDefaut) : adresse;
}

int32_t TNetBaseClientServeurVLM::VerifierVersionSelonFormatter(TNetFormatterClass AClasse, const Chaine& ANomFichier,
                                                                const TypeVersion& AVersionFichier,
                                                                IPtr<IResultat>& AErreur, int32_t AReponseHeritee) {
  if (AClasse == nullptr || AClasse->Classe == nullptr) return AReponseHeritee;
  const Chaine nomClasse = AClasse->Classe()->Nom;
  for (const TypeNetBaseClientServeurVLMClasse& classe : cNetBaseClientServeurVLMClasses) {
    if (nomClasse != classe.Nom) continue;
    switch (classe.Regle) {
      case TypeNetBaseClientServeurVLMRegle::VersionMinimale10:
        if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersionFichier,
                                                         Type_ProduitMorvaneKelsa::CreerVersion({10})))
          return 1;
        AErreur = NouvelleErreur(
            Format(LoadResString(rsStockageClientServeurBaseAnterieure2008),
                   {Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(AVersionFichier, u".", 0),
                    AdresseSiteTelechargement()}));
        return -1;
      case TypeNetBaseClientServeurVLMRegle::FichierTessarin:
        AErreur = NouvelleErreur(
            Format(LoadResString(rsStockageClientServeurFichierTessarin), {NetBaseChemins::NomFichier(ANomFichier)}));
        return -1;
      case TypeNetBaseClientServeurVLMRegle::Accepte:
        return 1;
      case TypeNetBaseClientServeurVLMRegle::Sauvegarde2007:
      case TypeNetBaseClientServeurVLMRegle::Sauvegarde2008:
        AErreur = NouvelleErreur(
            Format(LoadResString(rsStockageClientServeurSauvegardeAnterieure2008),
                   {Chaine(classe.Regle == TypeNetBaseClientServeurVLMRegle::Sauvegarde2007 ? u"2007" : u"2008"),
                    AdresseSiteTelechargement()}));
        return -1;
    }
  }
  return AReponseHeritee;
}

int32_t TNetBaseClientServeurVLM::VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                                         const TypeVersion& AVersionFichier) {
  const int32_t heritee = TNetBaseVlm::VerifierVersionFichier(ACodeEntete, AErreur, AVersionFichier);
  if (heritee < 0 || FListeMemorisee == nullptr) return heritee;
  return VerifierVersionSelonFormatter(FListeMemorisee->ClasseLue(), FListeMemorisee->NomFichierLu(),
                                       AVersionFichier, AErreur, heritee);
}

void TNetBaseClientServeurVLM::MessageConversion(const TypeVersion& AVersionCible, Chaine& ATexte) {
  TNetBaseVlm::MessageConversion(AVersionCible, ATexte);
  const IPtr<IInformationApplicationJV> information = I_InformationApplicationJV::InformationApplicationJV();
  if (!information) return;
  Chaine lue, cible;
  information->GetTexteVersionComplet(GetVersionFichierLu(), false, 4, false, lue);
  information->GetTexteVersionComplet(AVersionCible, false, 4, false, cible);
  ATexte = Format(LoadResString(rsNetBaseConversionBase), {lue, cible});
}

bool TNetBaseClientServeurVLM::DemanderNomEnregistrerSous(const Chaine& ARepertoireInitial, Chaine& ANom,
                                                          bool& ASuppressionResidus) {
  TNetBaseVlm::DemanderNomEnregistrerSous(ARepertoireInitial, ANom, ASuppressionResidus);
  ANom.clear();
  ASuppressionResidus = false;
  const Chaine extension = ExtensionProduit();
  TypeDialogueEnregistrement dialogue;
  dialogue.Titre = LoadResString(rsStockageClientServeurEnregistrerSous);
  Chaine nom = NetBaseChemins::NomFichier(ARepertoireInitial);
  if (nom.empty()) nom = NetBaseChemins::NomFichier(GetNomBase());
  if (nom.empty()) nom = LoadResString(rsStockageClientServeurSansNom);
  dialogue.NomFichier = NetBaseChemins::ChangerExtension(nom, extension);
  if (!ARepertoireInitial.empty())
    dialogue.RepertoireInitial = ARepertoireInitial;
  else if (!NetBaseChemins::Dossier(GetNomBase()).empty())
    dialogue.RepertoireInitial = NetBaseChemins::Dossier(GetNomBase());
  else
    dialogue.RepertoireInitial = DisqueVolumeInformations::RepertoireApplication();
  dialogue.Filtre = Format(u"(*%s)|*%s", {extension, extension});
  dialogue.Extension = extension;
  Chaine choisi;
  if (!TraitementsExternesBase::ChoisirFichierEnregistrement(dialogue, choisi) || choisi.empty()) return false;
  if (NetBaseChemins::Extension(choisi).empty()) choisi += extension;
  if (TFile::Exists(choisi)) {
    if (TraitementsExternesBase::Demander(LoadResString(rsStockageClientServeurFichierExisteDeja)) ==
        TypeReponseQuestion::Non)
      return false;
    ASuppressionResidus = true;
  }
  ANom = choisi;
  return true;
}

void TNetBaseClientServeurVLM::MemoriserBase() {
  if (GetNumeroBase() == 0) TNetBaseVlm::MemoriserBase();
}

void TNetBaseClientServeurVLM::AjouterFichiersAnnexes(std::vector<Chaine>& AListe) {
  TNetBaseVlm::AjouterFichiersAnnexes(AListe);
  // Companion files of the old versions, deleted with the old files.
  for (const char16_t* extension : {u".EVE", u".CGS", u".EXC"})
    AListe.push_back(NetBaseChemins::ChangerExtension(GetNomBase(), extension));
}

// ---- Writing and errors --------------------------------------------------------

void TNetBaseClientServeurVLM::Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression,
                                      IPtr<IResultat>& AErreur, IGestionResultatVerrouillageFichier* AGestionnaire) {
  try {
    TNetBaseVlm::Ecrire(ADestination, AProgression, AErreur, AGestionnaire);
  } catch (EExceptionNet& e) {
    AfficherErreurBase(e.GetResultat().get());
    throw;
  }
  AfficherErreurBase(AErreur.get());
}

bool TNetBaseClientServeurVLM::TexteErreurOuverture(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionDonnees,
                                                    Chaine& AMessage, Chaine& ATitre) {
  TNetBaseVlm::TexteErreurOuverture(ACause, AVersionDonnees, AMessage, ATitre);
  // A silent abandon shows nothing: whoever raised it has told the user
  // already, or wants nothing said.
  if (ACause == TypeCauseAbandonLecture::ResterSilencieux) {
    AMessage.clear();
    ATitre.clear();
    return false;
  }
  // The user is told which versions to save the base with, not two places.
  if (ACause == TypeCauseAbandonLecture::CommandeSurConversion)
    AMessage = TexteBaseMalCompactee(AVersionDonnees);
  else
    TexteCauseAbandonLecture(ACause, AMessage);
  return true;
}

void TNetBaseClientServeurVLM::AfficherErreurBase(IResultat* AErreur) {
  Stockage::TGardeBaseCourante garde(0);
  if (!GOptionsLibrairies.netbase.affichageTrace || AErreur == nullptr) return;
  TraitementsExternesBase::AfficherMessage(LoadResString(rsStockageClientServeurErreurBaseDeDonnees),
                                           NetBaseClientServeurVLMTexteErreur(AErreur));
}
