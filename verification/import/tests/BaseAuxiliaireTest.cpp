// The auxiliary base of the grade-book import: obtained from the list of
// open bases with its instanciator, what it is equipped with, its read-only
// opening, that it never joins the recent bases (the product's ordinary base
// does), the generated school read into it from a grade-book stream and
// changed through its own local services while the school base stays as it
// was; and the lock handler's messages over real files of a temporary
// folder, the files in use held by the datacore's own locks, the read-only
// ones made so by their permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/FichierReseau.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/NetDonnee.h"
#include "datacore/NetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/ConfigurationFichierExterneVlm.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "shell/I_JournalEvenements.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "verification/ImplCompactageNetBase.h"
#include "verification/import/BaseAuxiliaire.h"
#include "verification/import/GestionnaireResultatVerrouillageFichier.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace BaseAuxiliaireTest {

namespace {

namespace fs = std::filesystem;

// A folder of the test's own under the temporary folder, removed with
// everything in it (permissions given back first).
class TDossierEssai {
 public:
  explicit TDossierEssai(const std::string& ANom) {
    std::string modele = (fs::temp_directory_path() / ("mk-base-auxiliaire-" + ANom + "-XXXXXX")).string();
    if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
    FChemin = modele;
  }
  ~TDossierEssai() {
    std::error_code code;
    for (const fs::directory_entry& entree : fs::directory_iterator(FChemin, code))
      fs::permissions(entree.path(), fs::perms::owner_all, fs::perm_options::add, code);
    fs::remove_all(FChemin, code);
  }
  TDossierEssai(const TDossierEssai&) = delete;
  TDossierEssai& operator=(const TDossierEssai&) = delete;

  const fs::path& Chemin() const { return FChemin; }
  Chaine CheminU(const std::string& ANom) const { return DepuisUtf8((FChemin / ANom).string()); }

 private:
  fs::path FChemin;
};

void EcrireFichier(const Chaine& AChemin, const std::string& AContenu = "contenu") {
  std::ofstream fichier(VersUtf8(AChemin), std::ios::binary | std::ios::trunc);
  fichier << AContenu;
}

std::string Message(const IPtr<IResultat>& AResultat) { return AResultat ? VersUtf8(AResultat->GetMessage()) : ""; }

// A result with everything under it, for the failure messages.
std::string Arbre(const IPtr<IResultat>& AResultat) { return BaseScolaireVerifieeEssai::TexteArbre(AResultat); }

// The instanciator of the grade-book import as the import hands it to the
// list of open bases.
IPtr<IInstanciateurBase> InstanciateurImport() {
  return IPtr<IInstanciateurBase>(new TInstanciateurClientServeurBaseTessarin());
}

// The auxiliary base of a free number of the process's list, freed with the
// object as the import frees it.
class TBaseAuxiliaireEssai {
 public:
  explicit TBaseAuxiliaireEssai(const IPtr<IInstanciateurBase>& AInstanciateur = InstanciateurImport()) {
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    Rang = liste->RangLibre();
    Base = liste->GetNetBase(Rang, AInstanciateur);
  }
  // Closed first when it was read, as the fixtures close a base they read.
  ~TBaseAuxiliaireEssai() {
    if (Base != nullptr && Lue) Base->FermerBase(false, 0, nullptr, 0);
    ListeNetBases::LibererNetBase(Rang);
  }
  TBaseAuxiliaireEssai(const TBaseAuxiliaireEssai&) = delete;
  TBaseAuxiliaireEssai& operator=(const TBaseAuxiliaireEssai&) = delete;

  TBaseXiVlm* BaseXi() const { return dynamic_cast<TBaseXiVlm*>(Base->GetBaseXi()); }

  int32_t Rang = -1;
  TNetBase* Base = nullptr;
  bool Lue = false;
};

// ---- Obtained from the list of open bases ------------------------------------

struct TCasInstanciateur {
  const char* Nom;
  IPtr<IInstanciateurBase> (*Creer)();
  // The class that writes the base's files; nil: the base has no registry.
  TNetFormatterClass ClasseCourante;
};

TEST(BaseAuxiliaire, ObtenueDeLaListeDesBasesAvecSonEquipement) {
  const std::vector<TCasInstanciateur> cas = {
      {"auxiliaire", [] { return IPtr<IInstanciateurBase>(new TInstanciateurBaseAuxiliaire()); }, nullptr},
      {"carnet de notes", InstanciateurImport, ClasseNetFormatter<TVlmFormatterTessarinMonoFichier>()},
  };
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  for (const TCasInstanciateur& c : cas) {
    SCOPED_TRACE(c.Nom);
    int32_t rang = -1;
    {
      TBaseAuxiliaireEssai auxiliaire(c.Creer());
      rang = auxiliaire.Rang;
      TNetBase* base = auxiliaire.Base;
      ASSERT_NE(base, nullptr);
      EXPECT_NE(dynamic_cast<TVlmNetBaseAuxiliaire*>(base), nullptr);
      EXPECT_EQ(base->GetNumeroBase(), static_cast<uint32_t>(rang));
      EXPECT_EQ(liste->GetBaseXi(rang), base->GetBaseXi());
      ASSERT_NE(auxiliaire.BaseXi(), nullptr);

      // Read-only access to its files, the one mode.
      TypeModesOuverture modes;
      base->GetModesOuvertureParDefaut(modes);
      EXPECT_EQ(modes, TypeModesOuverture{GOF_LectureSeule});

      // The compaction service and the lock handler that shows no box.
      EXPECT_TRUE(base->GetCompactage());
      EXPECT_NE(dynamic_cast<TCompactageNetBase*>(base->GetCompactage().get()), nullptr);
      EXPECT_NE(dynamic_cast<TGestionnaireResultatVerrouillageFichierAuxiliaire*>(
                    base->GetGestionResultatVerrouillage().get()),
                nullptr);

      // The product's local registry, with the external-file service, is
      // the base's list of services and its base object's.
      TListeProxiesServicesInvocables* services = base->GetProxies();
      ASSERT_NE(services, nullptr);
      EXPECT_NE(dynamic_cast<TProxiesServicesLocauxVlm*>(services), nullptr);
      EXPECT_EQ(auxiliaire.BaseXi()->Services(), services);
      ASSERT_TRUE(services->ProxyRecense(IServiceFichierExterne::IID));
      EXPECT_TRUE(Supports<IServiceFichierExterne>(ServicesInvocables::Proxy(services, IServiceFichierExterne::IID)));
      EXPECT_TRUE(services->ProxyRecense(IServiceNiveau::IID));

      // The product's configuration of external files.
      TXiFichierExterne* fichiers = auxiliaire.BaseXi()->XiFichierExterne();
      ASSERT_NE(fichiers, nullptr);
      EXPECT_NE(dynamic_cast<TConfigurationFichierExterneVlm*>(fichiers->GetConfiguration()), nullptr);

      // The formatters of its files.
      const IPtr<IListeNetFormatterClass>& formatters = base->GetListeNetFormatterClass();
      if (c.ClasseCourante == nullptr) {
        EXPECT_FALSE(formatters);
      } else {
        ASSERT_TRUE(formatters);
        EXPECT_EQ(formatters->GetClasseCourante(), c.ClasseCourante);
      }
    }
    // Freed with the list's routine: the slot is free again.
    EXPECT_FALSE(liste->NetBaseAssignee(rang));
    EXPECT_EQ(liste->GetBaseXi(rang), nullptr);
    EXPECT_EQ(liste->RangLibre(), rang);
  }
}

// ---- Opening mode and recent bases, against the ordinary base --------------

// The product's ordinary base (the published one, number 0), for the
// comparisons.
struct TBaseOrdinaireEssai {
  TBaseOrdinaireEssai() : Personnalisation(new TPersonnalisationViraMelEssai()), BaseXi(TBaseXi::Creer<TBaseXiVlm>(0)) {
    Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                      nullptr, Personnalisation->CommeInterface(), 0, BaseXi.get());
  }
  ~TBaseOrdinaireEssai() {
    Base.reset();
    BaseXi.reset();
  }
  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

// Whether another program can hold the file with a lock of its own that
// keeps everybody else out.
bool AutreOuvertureExclusivePossible(const Chaine& AChemin) {
  try {
    TFichierReseau autre(AChemin, false, false, false, ClasseFormatter<TBinaryFormatter>(),
                         GOF_LectureEcritureExclusive);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

TEST(BaseAuxiliaire, OuvreSesFichiersEnLectureSeule) {
  TDossierEssai dossier("ouverture");
  struct TCas {
    const char* Nom;
    bool Auxiliaire;
    TypeModeOuvertureFichier Mode;
    bool AutreExclusif;  // while the base holds its file
  };
  const std::vector<TCas> cas = {
      {"base auxiliaire", true, GOF_LectureSeule, true},
      {"base ordinaire", false, GOF_LectureEcriture, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::unique_ptr<TBaseAuxiliaireEssai> auxiliaire;
    std::unique_ptr<TBaseOrdinaireEssai> ordinaire;
    TNetBase* base = nullptr;
    if (c.Auxiliaire) {
      auxiliaire = std::make_unique<TBaseAuxiliaireEssai>();
      base = auxiliaire->Base;
    } else {
      ordinaire = std::make_unique<TBaseOrdinaireEssai>();
      base = ordinaire->Base.get();
    }
    ASSERT_NE(base, nullptr);
    const Chaine chemin = dossier.CheminU(std::string(c.Auxiliaire ? "Carnet" : "Ecole") + ".vlm");
    base->SetNomBase(chemin, false);
    ASSERT_EQ(base->NbFichiers(), 1);
    EcrireFichier(base->GetFichier(0)->GetNomComplet());
    TypeModesOuverture modes;
    base->GetModesOuvertureParDefaut(modes);
    ASSERT_TRUE(base->VerrouillerFichiers(modes, 0, nullptr));
    EXPECT_EQ(base->GetModeOuvertureCourant(), c.Mode);
    EXPECT_EQ(AutreOuvertureExclusivePossible(base->GetFichier(0)->GetNomComplet()), c.AutreExclusif);
    base->FermerFichiers();
    EXPECT_TRUE(AutreOuvertureExclusivePossible(base->GetFichier(0)->GetNomComplet()));
  }
}

TEST(BaseAuxiliaire, JamaisParmiLesBasesRecentes) {
  struct TCas {
    const char* Nom;
    // 0: the ordinary base; 1: an auxiliary base built as number 0; 2: the
    // auxiliary base of a free number of the list.
    int32_t Genre;
    bool Memorisee;
  };
  const std::vector<TCas> cas = {
      {"base ordinaire", 0, true},
      {"base auxiliaire de numero 0", 1, false},
      {"base auxiliaire de la liste", 2, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDossierEssai dossier("recentes");
    TDirectory::FixerRacineDonnees(DepuisUtf8(dossier.Chemin().string()));
    ObjRegistre::InitialiserRegistre(Type_ProduitMorvaneKelsa::CreerVersion({2, 0, 0, 5}, u"ESSAI"), 40);
    // A base opened earlier stays first when nothing is recorded.
    const Chaine precedente = dossier.CheminU("Precedente.vlm");
    ObjRegistre::AjouterBaseMemorisee(precedente);
    const Chaine chemin = dossier.CheminU("Base.vlm");
    {
      std::unique_ptr<TBaseOrdinaireEssai> ordinaire;
      std::unique_ptr<TBaseAuxiliaireEssai> liste;
      std::unique_ptr<TBaseXiVlm> baseXi;
      std::unique_ptr<TVlmNetBaseAuxiliaire> numero0;
      IPtr<IInstanciateurBase> instanciateur = InstanciateurImport();
      TNetBase* base = nullptr;
      if (c.Genre == 0) {
        ordinaire = std::make_unique<TBaseOrdinaireEssai>();
        base = ordinaire->Base.get();
      } else if (c.Genre == 1) {
        baseXi.reset(TBaseXi::Creer<TBaseXiVlm>(0));
        numero0 = std::make_unique<TVlmNetBaseAuxiliaire>(0, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                          nullptr, instanciateur.get(), baseXi.get());
        base = numero0.get();
      } else {
        liste = std::make_unique<TBaseAuxiliaireEssai>();
        base = liste->Base;
      }
      ASSERT_NE(base, nullptr);
      base->SetNomBase(chemin, true);
      base->MemoriserBase();
      numero0.reset();
    }
    EXPECT_EQ(VersUtf8(ObjRegistre::LireBaseMemorisee(1)), VersUtf8(c.Memorisee ? chemin : precedente));
    EXPECT_EQ(VersUtf8(ObjRegistre::LireBaseMemorisee(2)), c.Memorisee ? VersUtf8(precedente) : "");
    ObjRegistre::LibererRegistre();
    TDirectory::FixerRacineDonnees(u"");
  }
}

// ---- A grade-book base read from its stream ------------------------------------

// The product's formatters for reading, the grade book's for writing: the
// generated school written as a teacher's grade book.
class TListeCarnetDeLEcole : public TListeNetFormatterClassViraMel {
 protected:
  void Declarer() override {
    TListeNetFormatterClassViraMel::Declarer();
    FClasseCourante = ClasseNetFormatter<TVlmFormatterTessarinMonoFichier>();
  }
};

// The generated school base as a grade-book stream: its file read as the
// server reads a base stream (the size, then the file), then the whole base
// written into a stream as the product writes a base held in memory.
const std::vector<uint8_t>& FluxCarnetDeLEcole() {
  static const std::vector<uint8_t> flux = [] {
    std::ifstream fichier(VersUtf8(BaseScolaireVerifieeEssai::FichierGenere()), std::ios::binary);
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    std::vector<uint8_t> bloc(4);
    for (int i = 0; i < 4; ++i) bloc[i] = static_cast<uint8_t>(octets.size() >> (8 * i));
    bloc.insert(bloc.end(), octets.begin(), octets.end());

    IPtr<TPersonnalisationRegistreEssai<TListeCarnetDeLEcole>> personnalisation(
        new TPersonnalisationRegistreEssai<TListeCarnetDeLEcole>());
    std::unique_ptr<TBaseXiVlm> baseXi(TBaseXi::Creer<TBaseXiVlm>(0));
    auto base =
        std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                   nullptr, personnalisation->CommeInterface(), 0, baseXi.get());
    IPtr<IResultat> erreur;
    {
      TBytesStream lu(bloc);
      TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &lu, false, nullptr);
      base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    }
    EXPECT_FALSE(erreur) << Arbre(erreur);
    TBytesStream ecrit;
    {
      TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &ecrit, false, nullptr);
      erreur.reset();
      base->Ecrire(&formatter, nullptr, erreur, nullptr);
    }
    EXPECT_FALSE(erreur) << Arbre(erreur);
    base->FermerBase(false, 0, nullptr, 0);
    base.reset();
    baseXi.reset();
    return ecrit.Octets();
  }();
  return flux;
}

TEST(BaseAuxiliaire, LitUnCarnetDepuisSonFluxEtLeModifieParSesServices) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee ecole;
  TXiNiveau* niveauxEcole = ecole.Base().XiNiveau();
  const uint32_t niveauxAvant = niveauxEcole->NbArticles();
  ASSERT_GT(niveauxAvant, 0u);
  const std::vector<uint8_t>& flux = FluxCarnetDeLEcole();
  // One file, the grade book's single file (its signature first).
  ASSERT_GT(flux.size(), 6u);
  EXPECT_EQ(flux[4], 0x46);
  EXPECT_EQ(flux[5], 0x0B);

  TBaseAuxiliaireEssai auxiliaire;
  ASSERT_NE(auxiliaire.Base, nullptr);
  ASSERT_NE(auxiliaire.Rang, 0);
  // The auxiliary base current while it is read and worked on, as the
  // import makes it.
  Stockage::TGardeBaseCourante garde(auxiliaire.Rang);
  {
    TBytesStream lu(flux);
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &lu, false, nullptr);
    IPtr<IResultat> erreur;
    auxiliaire.Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    auxiliaire.Lue = true;
    EXPECT_FALSE(erreur) << Arbre(erreur);
  }
  TBaseXiVlm* carnet = auxiliaire.BaseXi();
  ASSERT_NE(carnet, nullptr);
  ASSERT_NE(carnet, &ecole.Base());
  // The services stay those of the auxiliary base after its read.
  EXPECT_EQ(carnet->Services(), auxiliaire.Base->GetProxies());
  TXiNiveau* niveauxCarnet = carnet->XiNiveau();
  EXPECT_EQ(niveauxCarnet->NbArticles(), niveauxAvant);
  EXPECT_EQ(carnet->XiEleve()->NbArticles(), ecole.Base().XiEleve()->NbArticles());

  const Chaine libelle = u"Niveau du carnet";
  ASSERT_EQ(niveauxCarnet->NumeroNiveauDeLibelle(libelle), 0u);
  const IPtr<IServiceNiveau> service = ServicesInvocables::Service<IServiceNiveau>(carnet->Services());
  uint32_t cree = 0;
  service->Creer(libelle, cree);
  ASSERT_NE(cree, 0u);
  TypeNiveau niveau;
  ASSERT_TRUE(niveauxCarnet->TryLireArticle(cree, niveau));
  EXPECT_EQ(VersUtf8(niveau.Libelle), VersUtf8(libelle));
  EXPECT_EQ(niveauxCarnet->NbArticles(), niveauxAvant + 1);
  EXPECT_EQ(niveauxCarnet->NumeroNiveauDeLibelle(libelle), cree);
  // The school base is untouched.
  EXPECT_EQ(niveauxEcole->NbArticles(), niveauxAvant);
  EXPECT_EQ(niveauxEcole->NumeroNiveauDeLibelle(libelle), 0u);
}

// ---- The lock handler's messages ----------------------------------------------

// A datum with nothing in it: gives the base a file of its extension.
class TDonneeVideEssai : public TCustomNetDonnee {
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void LireEntete(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  void EcrireEntete(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
};

// A base of three files on disk, "Ecole.vlm" (its parameters), "Ecole.b"
// and "Ecole.c", in the folder.
struct TBaseTroisFichiers {
  explicit TBaseTroisFichiers(const TDossierEssai& ADossier)
      : Base(std::make_unique<TNetBase>(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr)) {
    Base->AttacherDonnee(u".b", new TDonneeVideEssai(Base.get(), u"B"));
    Base->AttacherDonnee(u".c", new TDonneeVideEssai(Base.get(), u"C"));
    Base->SetNomBase(ADossier.CheminU("Ecole.vlm"), false);
    for (TNetFichier* fichier : Base->Fichiers()) EcrireFichier(fichier->GetNomComplet());
  }
  ~TBaseTroisFichiers() { Base->FermerFichiers(); }
  std::string Nom(int32_t AIndex) const {
    return fs::path(VersUtf8(Base->GetFichier(AIndex)->GetNomComplet())).filename().string();
  }
  std::unique_ptr<TNetBase> Base;
};

// Another program holds the file under a lock that keeps everybody else
// out, as the datacore takes it.
std::unique_ptr<TFichierReseau> Occuper(TNetFichier* AFichier) {
  return std::make_unique<TFichierReseau>(AFichier->GetNomComplet(), false, false, false,
                                          ClasseFormatter<TBinaryFormatter>(), GOF_LectureEcritureExclusive);
}

void RendreLectureSeule(TNetFichier* AFichier) {
  fs::permissions(fs::path(VersUtf8(AFichier->GetNomComplet())),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
}

// The handler of the product's own bases: the common handling, with the box
// when one is asked for.
class TGestionnaireOrdinaireEssai : public TGestionnaireResultatVerrouillageFichier {
 public:
  void TraiterEchecVerrouillage(TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec,
                                bool AAvecMessage) override {
    TraiterEchecCommun(ANetBase, AFichiersEnEchec, AAvecMessage);
  }
};

struct TCasVerrouillage {
  const char* Nom;
  // Per file of the base (in its order): 'u' in use, 'r' read-only, 'm'
  // missing, '-' free.
  const char* Etats;
  // The base's own locking ran into them; otherwise (a missing file, which
  // the locking passes over, or a read-only file for an account that may
  // write anything) the handler is told of every file of the base.
  bool ParVerrouillage;
  // The message, "%b" the base's name and "%f" the first file's.
  const char* Attendu;
};

std::string Remplacer(std::string ATexte, const std::string& AMotif, const std::string& AValeur) {
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + AValeur.size()))
    ATexte.replace(position, AMotif.size(), AValeur);
  return ATexte;
}

TEST(GestionnaireResultatVerrouillageFichier, MessagesSelonLesFichiersDeLaBase) {
  const bool administrateur = ::geteuid() == 0;
  const std::vector<TCasVerrouillage> cas = {
      {"deux fichiers sur trois en cours d'utilisation", "-uu", true,
       "2/3 fichiers de la base %b sont en cours d'utilisation."},
      {"un fichier sur trois en cours d'utilisation", "u--", true,
       "1/3 fichiers de la base %b sont en cours d'utilisation."},
      {"tous les fichiers en cours d'utilisation", "uuu", true, "la base %b est en cours d'utilisation."},
      {"tous les fichiers en lecture seule", "rrr", true, "la base %b est en lecture seule."},
      {"deux fichiers sur trois en lecture seule", "-rr", true, "2/3 fichiers de la base %b sont en lecture seule."},
      {"un fichier en lecture seule, un en cours d'utilisation", "ur-", true,
       "1/3 fichiers de la base %b sont en lecture seule."},
      {"premier fichier manquant", "m--", false, "Vous ne possédez pas les droits permettant d'écrire le fichier %f"},
  };
  if (administrateur)
    std::fprintf(stderr,
                 "[ INFO     ] compte administrateur : un fichier en lecture seule s'ouvre quand même en "
                 "écriture, les cas en lecture seule sont passés directement au gestionnaire\n");
  for (const TCasVerrouillage& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDossierEssai dossier("verrouillage");
    TBaseTroisFichiers b(dossier);
    ASSERT_EQ(b.Base->NbFichiers(), 3);
    ASSERT_EQ(b.Nom(0), "Ecole.vlm");
    ASSERT_EQ(b.Nom(1), "Ecole.b");
    ASSERT_EQ(b.Nom(2), "Ecole.c");
    std::vector<std::unique_ptr<TFichierReseau>> occupes;
    bool lectureSeule = false;
    for (int32_t i = 0; i < 3; ++i) {
      TNetFichier* fichier = b.Base->GetFichier(i);
      switch (c.Etats[i]) {
        case 'u': occupes.push_back(Occuper(fichier)); break;
        case 'r':
          RendreLectureSeule(fichier);
          lectureSeule = true;
          break;
        case 'm': fs::remove(fs::path(VersUtf8(fichier->GetNomComplet()))); break;
        default: break;
      }
    }
    const IPtr<IGestionResultatVerrouillageFichier> gestionnaire(
        new TGestionnaireResultatVerrouillageFichierAuxiliaire());
    b.Base->SetGestionResultatVerrouillage(gestionnaire);
    const std::string attendu = Remplacer(Remplacer(c.Attendu, "%b", b.Nom(0)), "%f", b.Nom(0));
    IPtr<IResultat> resultat;
    try {
      if (c.ParVerrouillage && !(lectureSeule && administrateur)) {
        b.Base->VerrouillerFichiers({GOF_LectureEcriture}, 0, nullptr);
      } else {
        gestionnaire->Traiter(b.Base.get(), GOF_LectureEcriture, GOF_Aucun, b.Base->Fichiers());
      }
      ADD_FAILURE() << "aucune exception";
    } catch (EExceptionVerrouillageFichier& e) {
      resultat = e.GetResultat();
    }
    ASSERT_TRUE(resultat);
    EXPECT_NE(dynamic_cast<TErreur*>(resultat.get()), nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(Message(resultat), attendu);
    EXPECT_EQ(resultat->NombreResultats(), 0);
    // Nothing stays open after a failed locking.
    EXPECT_EQ(b.Base->GetFichier(0)->GetFichierReseau(), nullptr);
  }
}

TEST(GestionnaireResultatVerrouillageFichier, RienTantQuUnModeResteAEssayer) {
  TDossierEssai dossier("modes");
  TBaseTroisFichiers b(dossier);
  const std::unique_ptr<TFichierReseau> occupe = Occuper(b.Base->GetFichier(2));
  b.Base->SetGestionResultatVerrouillage(
      IPtr<IGestionResultatVerrouillageFichier>(new TGestionnaireResultatVerrouillageFichierAuxiliaire()));
  // The exclusive mode fails on the file in use; the next one, which lets
  // others write, opens every file.
  EXPECT_TRUE(b.Base->VerrouillerFichiers({GOF_LectureEcriture, GOF_LectureSeule}, 0, nullptr));
  EXPECT_EQ(b.Base->GetModeOuvertureCourant(), GOF_LectureSeule);
}

// Every event the message box's stand-in writes, with the base number
// current at that moment.
class TJournauxEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine&, const Chaine&, const Chaine& ADescription, const Chaine&, uint32_t) override {
    Descriptions.push_back(VersUtf8(ADescription));
    BasesCourantes.push_back(Stockage::BaseCourante);
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::vector<std::string> Descriptions;
  std::vector<int32_t> BasesCourantes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

int32_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  int32_t n = 0;
  for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + 1)) ++n;
  return n;
}

TEST(GestionnaireResultatVerrouillageFichier, BoiteDeMessageSelonLeGestionnaire) {
  struct TCas {
    const char* Nom;
    bool Auxiliaire;
    bool SansMessage;
    int32_t Boites;
  };
  const std::vector<TCas> cas = {
      {"gestionnaire auxiliaire", true, false, 0},
      {"gestionnaire auxiliaire sans message", true, true, 0},
      {"gestionnaire ordinaire", false, false, 1},
      {"gestionnaire ordinaire sans message", false, true, 0},
  };
  const std::chrono::milliseconds pause = MKMessagesAvecDelai::Pause();
  MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDossierEssai dossier("boite");
    TBaseTroisFichiers b(dossier);
    const std::unique_ptr<TFichierReseau> occupe1 = Occuper(b.Base->GetFichier(1));
    const std::unique_ptr<TFichierReseau> occupe2 = Occuper(b.Base->GetFichier(2));
    TGestionnaireResultatVerrouillageFichier* gestionnaire = nullptr;
    if (c.Auxiliaire)
      gestionnaire = new TGestionnaireResultatVerrouillageFichierAuxiliaire();
    else
      gestionnaire = new TGestionnaireOrdinaireEssai();
    const IPtr<IGestionResultatVerrouillageFichier> reference(gestionnaire);
    EXPECT_FALSE(gestionnaire->GetSansMessage());
    gestionnaire->SetSansMessage(c.SansMessage);

    const IPtr<TJournauxEssai> journaux(new TJournauxEssai());
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       IPtr<IInterface>(journaux->CommeInterface()));
    const std::string attendu = "2/3 fichiers de la base Ecole.vlm sont en cours d'utilisation.";
    Stockage::TGardeBaseCourante garde(5);
    testing::internal::CaptureStderr();
    bool levee = false;
    try {
      b.Base->VerrouillerFichiers({GOF_LectureEcriture}, 0, gestionnaire);
    } catch (EExceptionVerrouillageFichier& e) {
      levee = true;
      EXPECT_EQ(Message(e.GetResultat()), attendu);
    }
    const std::string sortie = testing::internal::GetCapturedStderr();
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    // Raised again whether the box was shown or not.
    EXPECT_TRUE(levee);
    EXPECT_EQ(Occurrences(sortie, attendu), c.Boites);
    ASSERT_EQ(static_cast<int32_t>(journaux->Descriptions.size()), c.Boites);
    for (size_t i = 0; i < journaux->Descriptions.size(); ++i) {
      EXPECT_EQ(journaux->Descriptions[i], attendu);
      // The box is shown with the published base current.
      EXPECT_EQ(journaux->BasesCourantes[i], 0);
    }
    // And the current base is given back.
    EXPECT_EQ(Stockage::BaseCourante, 5);
  }
  MKMessagesAvecDelai::DefinirPause(pause);
}

}  // namespace

}  // namespace BaseAuxiliaireTest
