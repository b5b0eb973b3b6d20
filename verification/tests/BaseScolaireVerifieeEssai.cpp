#include "verification/tests/BaseScolaireVerifieeEssai.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/XiClientServeur.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "queries/RequetesVlm_Eleve.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/ReferencesTrv.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationUnitaire.h"
#include "verification/VerificationsTrv_CopiesUtilisateurs.h"
#include "verification/VerificationsTrv_MatieresEtablissements.h"
#include "verification/tests/BaseLueDuFluxEssai.h"

namespace BaseScolaireVerifieeEssai {

namespace {

namespace fs = std::filesystem;

// The process's own folder, removed when the program ends, and the bases
// generated into it, one a seed.
class TDossierEssai {
 public:
  TDossierEssai() : FDossier(fs::temp_directory_path() / ("mk-verifications-metiers-" + std::to_string(::getpid()))) {
    fs::create_directories(FDossier);
  }
  ~TDossierEssai() {
    std::error_code code;
    fs::remove_all(FDossier, code);
  }
  Chaine Chemin(const std::string& ANom) const { return DepuisUtf8((FDossier / ANom).string()); }
  const Chaine& Fichier(uint32_t AGraine) {
    const auto trouve = FFichiers.find(AGraine);
    if (trouve != FFichiers.end()) return trouve->second;
    GenerateurBaseScolaire::PreparerProgramme();
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = AGraine;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = Chemin("base-" + std::to_string(AGraine) + ".vlm");
    GenerateurBaseScolaire::Generer(options);
    return FFichiers.emplace(AGraine, options.Sortie).first->second;
  }

 private:
  fs::path FDossier;
  std::map<uint32_t, Chaine> FFichiers;
};

TDossierEssai& Dossier() {
  static TDossierEssai dossier;
  return dossier;
}

// The pupils of a part are its memberships over the period.
class TRequetesEleveParties : public TRequetesEleveVlm {
 public:
  TRequetesEleveParties(TXiRelationRessourceEleve* ARelations, TXiRelationGroupeComposante* AComposantes,
                        TXiClasse* AClasses, TXiEleve* AEleves, TXiPartieDeClasse* AParties, TXiGroupe* AGroupes,
                        TXiEtablissementBase* AEtablissements, TXiRelationPersonnelRessource* APersonnels,
                        TParametresAnnee* AAnnee, TRequetesPartiesDeClasse* ARequetesParties)
      : TRequetesEleveVlm(ARelations, AComposantes, AClasses, AEleves, AParties, AGroupes, AEtablissements, APersonnels,
                          AAnnee, ARequetesParties),
        FRelations(ARelations) {}
  void ElevesDePartie(uint32_t APartie, int32_t, TDateTime ADebut, TDateTime AFin,
                      TypeEnsembleCardinal& AEleves) override {
    AEleves = FRelations->GetElevesDeRessourceSurPeriode(APartie, TypeGenreRessource::PartieDivision, ADebut, AFin);
  }

 private:
  TXiRelationRessourceEleve* FRelations;
};

class TBaseXiVlmParties : public TBaseXiVlm {
 public:
  using TBaseXiVlm::TBaseXiVlm;

 protected:
  TRequetesEleve* CreerRequetesEleve(TXiRelationRessourceEleve* ARelations, TXiRelationGroupeComposante* AComposantes,
                                     TXiClasse* AClasses, TXiEleve* AEleves, TXiPartieDeClasse* AParties,
                                     TXiGroupe* AGroupes, TXiEtablissementBase* AEtablissements,
                                     TXiRelationPersonnelRessource* APersonnels, TParametresAnnee* AAnnee,
                                     TRequetesPartiesDeClasse* ARequetesParties) override {
    auto* requetes = new TRequetesEleveParties(ARelations, AComposantes, AClasses, AEleves, AParties, AGroupes,
                                               AEtablissements, APersonnels, AAnnee, ARequetesParties);
    AjouterRequetes(requetes);
    return requetes;
  }
};

// The base read from the stream of its file into a base whose pupils of
// class parts are their memberships, at rank 0 of the list of open bases
// unless it already stands there, with the product's local services.
class TBaseLueParties {
 public:
  explicit TBaseLueParties(const Chaine& AFichier)
      : FPersonnalisation(new TPersonnalisationViraMelEssai()), FBaseXi(TBaseXi::Creer<TBaseXiVlmParties>(0)) {
    FBase = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                       nullptr, FPersonnalisation->CommeInterface(), 0, FBaseXi.get());
    TBytesStream flux(FluxDuFichier(AFichier));
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    IPtr<IResultat> erreur;
    FBase->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    if (erreur) throw Exception(u"Base générée illisible : " + erreur->GetMessage());
    FBase->SetProxiesLocaux(new TProxiesServicesLocauxVlm(FBaseXi.get(), FBase.get()));
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    if (liste->GetBaseXi(0) != FBaseXi.get()) {
      TypeCoupleBaseXiNetBase couple;
      couple.NetBase = FBase.get();
      couple.BaseXi = FBaseXi.get();
      liste->AjouterNetBase(0, couple);
      FDansLaListe = true;
    }
  }
  ~TBaseLueParties() {
    if (FDansLaListe) ListeNetBases::ListeNetBases()->RetirerNetBase(0);
    FBase->FermerBase(false, 0, nullptr, 0);
    FBase.reset();
    FBaseXi.reset();
  }
  TBaseXiVlm* Base() const { return FBaseXi.get(); }

 private:
  IPtr<TPersonnalisationViraMelEssai> FPersonnalisation;
  std::unique_ptr<TBaseXiVlm> FBaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> FBase;
  bool FDansLaListe = false;
};

void Arbre(const IPtr<IResultat>& AResultat, std::string& ATexte) {
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += VersUtf8(AResultat->GetMessage());
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) Arbre(fils[i], ATexte);
}

// The section of the program's declarations that declares the verifier of
// ATable, as a text of its own.
Chaine DecouperSectionDeLaTable(const Chaine& ATable) {
  const Chaine programme = TexteDeclarationsVerificateursBase();
  const std::unique_ptr<TDeclarationsVerification> toutes = TDeclarationsVerification::Lire(programme);
  const std::vector<TDeclarationVerificateur>& liste = toutes->Verificateurs();
  int32_t debut = 0;
  int32_t fin = 0x7FFFFFFF;
  for (size_t i = 0; i < liste.size(); ++i)
    if (!liste[i].Completion && liste[i].Table == ATable) {
      debut = liste[i].Ligne;
      if (i + 1 < liste.size()) fin = liste[i + 1].Ligne;
    }
  if (debut == 0) throw Exception(u"Aucun vérificateur déclaré pour " + ATable);
  Chaine section;
  int32_t ligne = 1;
  size_t position = 0;
  while (position <= programme.size() && ligne < fin) {
    size_t finLigne = programme.find(u'\n', position);
    if (finLigne == Chaine::npos) finLigne = programme.size();
    if (ligne >= debut) section += programme.substr(position, finLigne - position) + u"\n";
    position = finLigne + 1;
    ++ligne;
  }
  return section;
}

// The same, cut once per table and program: the program's declarations are
// its text's, which does not change while it runs, and reading them all is
// a good part of a table's verification.
const Chaine& SectionDeLaTable(const Chaine& ATable) {
  static std::map<Chaine, Chaine> sections;
  const auto trouvee = sections.find(ATable);
  if (trouvee != sections.end()) return trouvee->second;
  return sections.emplace(ATable, DecouperSectionDeLaTable(ATable)).first->second;
}

}  // namespace

const std::vector<uint8_t>& FluxDuFichier(const Chaine& AFichier) {
  static std::map<Chaine, std::vector<uint8_t>> flux;
  const auto trouve = flux.find(AFichier);
  if (trouve != flux.end()) return trouve->second;
  std::ifstream fichier(VersUtf8(AFichier), std::ios::binary | std::ios::ate);
  if (!fichier) throw Exception(u"Fichier de base illisible : " + AFichier);
  const auto taille = static_cast<size_t>(fichier.tellg());
  // The stream of a base: its size, little-endian, then the file.
  std::vector<uint8_t> bloc(4 + taille);
  for (int i = 0; i < 4; ++i) bloc[i] = static_cast<uint8_t>(taille >> (8 * i));
  fichier.seekg(0);
  if (!fichier.read(reinterpret_cast<char*>(bloc.data() + 4), static_cast<std::streamsize>(taille)))
    throw Exception(u"Fichier de base illisible : " + AFichier);
  return flux.emplace(AFichier, std::move(bloc)).first->second;
}

struct TBaseLueDuFlux::TEtat {
  IPtr<TPersonnalisationViraMelEssai> Personnalisation{new TPersonnalisationViraMelEssai()};
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
  int32_t Numero = 0;
  // The couple found in the list's slot, put back at the end.
  bool Prete = false;
  TypeCoupleBaseXiNetBase Ancien;

  ~TEtat() {
    if (Prete) {
      // Taken back, never freed: the base owns it.
      TListeNetBases* liste = ListeNetBases::ListeNetBases();
      liste->RetirerNetBase(Numero);
      if (Ancien.NetBase != nullptr) liste->AjouterNetBase(Numero, Ancien);
    }
    if (Base) Base->FermerBase(false, 0, nullptr, 0);
    Base.reset();
    BaseXi.reset();
  }
};

TBaseLueDuFlux::TBaseLueDuFlux(const Chaine& AFichier, int32_t ANumeroBase) : FEtat(std::make_unique<TEtat>()) {
  TBytesStream flux(FluxDuFichier(AFichier));
  FEtat->Numero = ANumeroBase;
  FEtat->BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(ANumeroBase));
  FEtat->Base = std::make_unique<TNetBaseClientServeurVLM>(
      ANumeroBase, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
      FEtat->Personnalisation->CommeInterface(), 0, FEtat->BaseXi.get());
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  FEtat->Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
  FEtat->Base->SetProxiesLocaux(new TProxiesServicesLocauxVlm(FEtat->BaseXi.get(), FEtat->Base.get()));
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (liste->GetBaseXi(ANumeroBase) == FEtat->BaseXi.get() && liste->RangNetBase(FEtat->Base.get()) == ANumeroBase)
    return;
  const TypeCoupleBaseXiNetBase ancien = liste->RetirerNetBase(ANumeroBase);
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = FEtat->Base.get();
  couple.BaseXi = FEtat->BaseXi.get();
  try {
    liste->AjouterNetBase(ANumeroBase, couple);
  } catch (...) {
    if (ancien.NetBase != nullptr) liste->AjouterNetBase(ANumeroBase, ancien);
    throw;
  }
  FEtat->Ancien = ancien;
  FEtat->Prete = true;
}

TBaseLueDuFlux::~TBaseLueDuFlux() = default;

TBaseXiVlm* TBaseLueDuFlux::Base() const { return FEtat->BaseXi.get(); }

TNetBase* TBaseLueDuFlux::NetBase() const { return FEtat->Base.get(); }

const TOptionsBase cPartiesParAppartenances{5, false, false, true};

struct TBaseScolaireVerifiee::TEtat {
  explicit TEtat(const TOptionsBase& AOptions) {
    const Chaine& fichier = Dossier().Fichier(AOptions.Graine);
    if (AOptions.ElevesDesPartiesParAppartenances) {
      Parties = std::make_unique<TBaseLueParties>(fichier);
      BaseXi = Parties->Base();
    } else if (AOptions.CommeLOutil) {
      Chaine ouvert = fichier;
      if (AOptions.Ecriture) {
        static int32_t copies = 0;
        ouvert = CopieDuFichierGenere("copie-" + std::to_string(++copies) + ".vlm", AOptions.Graine);
        Copie = fs::path(VersUtf8(ouvert));
      }
      Fichier = std::make_unique<VerificationBase::TBaseFichier>(ouvert, AOptions.Ecriture);
      BaseXi = Fichier->BaseXi();
    } else {
      Lue = std::make_unique<TBaseLueDuFlux>(fichier, AOptions.NumeroBase);
      BaseXi = Lue->Base();
    }
  }
  ~TEtat() {
    Lue.reset();
    Fichier.reset();
    Parties.reset();
    std::error_code code;
    if (!Copie.empty()) fs::remove(Copie, code);
  }
  std::unique_ptr<TBaseLueDuFlux> Lue;
  std::unique_ptr<VerificationBase::TBaseFichier> Fichier;
  std::unique_ptr<TBaseLueParties> Parties;
  // The test's own copy, removed with the base.
  fs::path Copie;
  TBaseXiVlm* BaseXi = nullptr;
};

TBaseScolaireVerifiee::TBaseScolaireVerifiee() : TBaseScolaireVerifiee(TOptionsBase()) {}

TBaseScolaireVerifiee::TBaseScolaireVerifiee(const TOptionsBase& AOptions) : FEtat(std::make_unique<TEtat>(AOptions)) {}

TBaseScolaireVerifiee::~TBaseScolaireVerifiee() = default;

TBaseXiVlm& TBaseScolaireVerifiee::Base() const { return *FEtat->BaseXi; }

VerificationBase::TBaseFichier* TBaseScolaireVerifiee::Fichier() const { return FEtat->Fichier.get(); }

std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  // What the declarations name, as the program's start registers it.
  EnregistrerReferencesTrv();
  EnregistrerVerificationsCopiesUtilisateurs();
  EnregistrerVerificationsMatieresEtablissements();
  const std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(SectionDeLaTable(ATable));
  declarations->Valider(&ABase);
  const std::unique_ptr<TVerificateurBase> verificateur(
      TVerificateurBase::Creer<TVerificateurBaseVlm>(&ABase, 1U << OV_AvecMessage, declarations.get()));
  IPtr<IErreur> erreur;
  verificateur->Verifier(CreerOptionsVerification(AOptions).get(), erreur);
  return TexteArbre(IPtr<IResultat>(erreur));
}

std::string AvecNumero(std::string ATexte, uint32_t ANumero) {
  const std::string numero = std::to_string(ANumero);
  for (size_t position = ATexte.find("{n}"); position != std::string::npos;
       position = ATexte.find("{n}", position + numero.size()))
    ATexte.replace(position, 3, numero);
  return ATexte;
}

const Chaine& FichierGenere(uint32_t AGraine) { return Dossier().Fichier(AGraine); }

Chaine CheminEssai(const std::string& ANom) { return Dossier().Chemin(ANom); }

Chaine CopieDuFichierGenere(const std::string& ANom, uint32_t AGraine) {
  const Chaine copie = CheminEssai(ANom);
  fs::copy_file(fs::path(VersUtf8(FichierGenere(AGraine))), fs::path(VersUtf8(copie)),
                fs::copy_options::overwrite_existing);
  return copie;
}

void EnregistrerVerifications() {
  // What it registers stays registered (nothing takes it back) and the
  // program's declarations do not change while it runs: registering and
  // checking them once is enough. That took a tenth of the business
  // checks' tests, which ask for it at each base.
  static bool enregistrees = false;
  if (enregistrees) return;
  TFabriqueVerificateurBaseVlm::Enregistrer();
  TFabriqueVerificateurBaseVlm::Retirer();
  enregistrees = true;
}

TFabriqueEnregistree::TFabriqueEnregistree(uint32_t AGraine) {
  FichierGenere(AGraine);
  TFabriqueVerificateurBaseVlm::Enregistrer();
  FDeclarations = TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
}

TFabriqueEnregistree::~TFabriqueEnregistree() { TFabriqueVerificateurBaseVlm::Retirer(); }

const TDeclarationsVerification& DeclarationsLuesUneFois(bool AAvecChecksEnAttente) {
  static std::map<bool, std::unique_ptr<TDeclarationsVerification>> lues;
  std::unique_ptr<TDeclarationsVerification>& lue = lues[AAvecChecksEnAttente];
  if (lue) return *lue;
  std::string texte = VersUtf8(TexteDeclarationsVerificateursBase());
  if (AAvecChecksEnAttente)
    for (size_t position = texte.find("\n  # article "); position != std::string::npos;
         position = texte.find("\n  # article ", position))
      texte.erase(position + 3, 2);
  lue = TDeclarationsVerification::Lire(DepuisUtf8(texte));
  return *lue;
}

TVerificateurDeclare::TVerificateurDeclare(TBaseXiVlm& ABase, bool AAvecChecksEnAttente)
    : FDeclarations(std::make_unique<TDeclarationsVerification>(DeclarationsLuesUneFois(AAvecChecksEnAttente))) {
  if (!AAvecChecksEnAttente) FDeclarations->Valider(&ABase);
  FVerificateur.reset(TVerificateurBase::Creer<TVerificateurBaseVlm>(&ABase, OV_AvecMessage, FDeclarations.get()));
}

TVerificateurDeclare::~TVerificateurDeclare() = default;

const TDeclarationsVerification& TVerificateurDeclare::Declarations() const { return *FDeclarations; }

TVerificateurBase& TVerificateurDeclare::Verificateur() const { return *FVerificateur; }

TVerificateurTable* TVerificateurDeclare::Table(const Chaine& ATable) const {
  return FVerificateur->TrouverVerificateurTable(ATable);
}

namespace {

// One phase of the table's verifier, its report.
std::string Phase(TVerificateurTable* ATable, const Chaine& ANom,
                  const std::function<void(TVerificateurTable&, IPtr<IErreur>&)>& APhase) {
  if (ATable == nullptr) return "(pas de vérificateur pour " + VersUtf8(ANom) + ")";
  IPtr<IErreur> erreur;
  APhase(*ATable, erreur);
  return TexteRapport(erreur);
}

}  // namespace

std::string TVerificateurDeclare::Metier(const Chaine& ATable, TypeOptionsVerification AOptions) const {
  return Phase(Table(ATable), ATable, [&](TVerificateurTable& AVerificateur, IPtr<IErreur>& AErreur) {
    AVerificateur.VerifierSpecifiques(CreerOptionsVerification(AOptions).get(), nullptr, AErreur);
  });
}

std::string TVerificateurDeclare::References(const Chaine& ATable, TypeOptionsVerification AOptions) const {
  return Phase(Table(ATable), ATable, [&](TVerificateurTable& AVerificateur, IPtr<IErreur>& AErreur) {
    AVerificateur.VerifierReferencements(CreerOptionsVerification(AOptions).get(), nullptr, AErreur);
  });
}

namespace {

TVerificationEnCours*& VerificationEnCours() {
  static TVerificationEnCours* enCours = nullptr;
  return enCours;
}

// What the declarations name is registered before the base is read, as at
// the program's start.
TOptionsBase ApresEnregistrement(const TOptionsBase& AOptions) {
  EnregistrerVerifications();
  return AOptions;
}

}  // namespace

TVerificationEnCours::TVerificationEnCours(const TOptionsBase& AOptions, bool AAvecChecksEnAttente)
    : FBase(ApresEnregistrement(AOptions)),
      FVerificateur(std::make_unique<TVerificateurDeclare>(FBase.Base(), AAvecChecksEnAttente)),
      FPrecedente(VerificationEnCours()) {
  VerificationEnCours() = this;
}

TVerificationEnCours::~TVerificationEnCours() {
  VerificationEnCours() = FPrecedente;
  FVerificateur.reset();
}

TBaseXiVlm* TVerificationEnCours::EnCours() {
  if (VerificationEnCours() == nullptr) throw Exception(u"Aucune vérification en cours");
  return &VerificationEnCours()->Base();
}

std::string TexteRapport(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return std::string();
  Chaine texte;
  IPtr<IErreur> copie = AErreur;
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, copie);
  return VersUtf8(texte);
}

std::string TexteArbre(const IPtr<IResultat>& AResultat) {
  std::string texte;
  if (AResultat) Arbre(AResultat, texte);
  return texte;
}

std::string Standard(const std::string& AMessage, const char* ATable, uint32_t ANumero) {
  return AMessage + " (Table " + ATable + " ArticleNumero " + std::to_string(ANumero) + ")";
}

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    std::string ligne = ATexte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(ligne);
    debut = fin + 1;
  }
  return lignes;
}

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const std::string cSuppressionEffectuee = "\r\nSuppression article effectuée";
const std::string cModificationEffectuee = "\r\nModification article effectuée";

uint32_t Article(TXiClientServeur_* ATable, int32_t ARang) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return ARang >= 0 && ARang < numeros.Length() ? numeros[ARang] : 0;
}

IPtr<IServiceClasse> ServiceDesClasses(TBaseXiVlm& ABase) {
  IPtr<IServiceClasse> service;
  ServiceTrv_Classe::ServiceClasse(ABase.Services(), service);
  return service;
}

TClasseVideEssai::TClasseVideEssai(TBaseXiVlm& ABase) : FBase(ABase) {
  TDynArray<uint32_t> numeros;
  FBase.XiClasse()->GetNumerosArticles(numeros);
  TypeClasse classe;
  for (int32_t i = 0; i < numeros.Length() && Numero == 0; ++i) {
    FBase.XiClasse()->LireArticle(numeros[i], classe);
    if (classe.OrigineCreation == OCCL_Vide) Numero = numeros[i];
  }
  if (Numero != 0) return;
  ServiceDesClasses(FBase)->Creer(u"Classe vide de l'essai", false, Numero);
  FBase.XiClasse()->LireArticle(Numero, classe);
  classe.OrigineCreation = OCCL_Vide;
  EXPECT_TRUE(FBase.XiClasse()->TXiCourant::Modifier(Numero, &classe));
  FBase.XiClasse()->SetNumeroClasseVide(Numero);
  FFaite = true;
}

TClasseVideEssai::~TClasseVideEssai() {
  if (!FFaite) return;
  FBase.XiClasse()->SetNumeroClasseVide(0);
  TypeClasse classe;
  FBase.XiClasse()->LireArticle(Numero, classe);
  classe.OrigineCreation = OCCL_Utilisateur;
  FBase.XiClasse()->TXiCourant::Modifier(Numero, &classe);
  ServiceDesClasses(FBase)->Supprimer(Numero);
}

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

}  // namespace BaseScolaireVerifieeEssai
