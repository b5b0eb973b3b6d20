#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "shell/OptionsLibrairies.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetParametresTrv_ArticlesSupprimesTessarin.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Ville.h"

namespace NetBaseClientServeurVLMTest {

namespace {

// The program's version 21.0.0.0; version texts "V" and the numbers.
class TInformationClientServeurEssai : public TObjetInterfacable, public IInformationApplicationJV {
 public:
  TInformationClientServeurEssai() : TObjetInterfacable(true) {}
  uint8_t GetGenre() override { return 0; }
  void GetVersion(TypeVersion& AVersion) override { AVersion = Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}); }
  Chaine GetNomProduit() override { return u"VIRAMEL"; }
  Chaine GetNomLong() override { return u"VIRAMEL"; }
  Chaine GetNomCommercial() override { return u"VIRAMEL 2026"; }
  void GetTexteVersion(const TypeVersion&, int32_t, const Chaine&, Chaine& ATexte) override { ATexte = u"?"; }
  Chaine GetNomApplication() override { return u"Serveur"; }
  Chaine GetCode() override { return u"VLM"; }
  Chaine GetMillesime() override { return u"2026"; }
  Chaine GetPays() override { return u"FR"; }
  TypeProduitMorvaneKelsa GetProduit() override { return PMK_VIRAMEL; }
  void GetTexteVersionComplet(const TypeVersion& AVersion, bool, int32_t, bool, Chaine& ATexte) override {
    ATexte = u"V" + Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(AVersion, u".", 0);
  }
  void GetTitre(int32_t, bool, bool, Chaine& ATexte) override { ATexte = u"VIRAMEL"; }
  void GetMillesimeVersion(const TypeVersion&, Chaine& ATexte) override { ATexte = u"2026"; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInformationClientServeurEssai, IInformationApplicationJV, IInformationApplication>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Takes the application information's place for the test, and gives it back
// after: a test of the same process (the generated school) may have
// registered the program's own for good.
struct TInformationInscriteEssai {
  TInformationInscriteEssai()
      : FAncienneJV(TSingletonDictionnaireExtensions::GetExtension(IInformationApplicationJV::IID)),
        FAncienne(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    auto* information = new TInformationClientServeurEssai();
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplicationJV::IID, IInformationApplication::IID},
                                                       IPtr<IInterface>(information->CommeInterface()));
  }
  ~TInformationInscriteEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    if (FAncienneJV) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplicationJV::IID, FAncienneJV);
    if (FAncienne) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FAncienne);
  }
  IPtr<IInterface> FAncienneJV;
  IPtr<IInterface> FAncienne;
};

class TServiceFichierExterneClientServeurEssai : public TServiceFichierExterneNeutreEssai {
 public:
  TServiceFichierExterneClientServeurEssai() : TServiceFichierExterneNeutreEssai(true) {}
  void CreerEnregistrement(const Chaine&, uint32_t, int64_t, const Chaine&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void SupprimerFichiersObsoletes() override { ++FSuppressions; }
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  int FSuppressions = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierExterneClientServeurEssai, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TDomaineClientServeurEssai : public TObjetInterfacable,
                                   public ITraitementsDomaineBase,
                                   public IInitialisationBaseDomaine {
 public:
  TDomaineClientServeurEssai() : TObjetInterfacable(true) {}
  void PreparerInfirmerie(TBaseXi*) override { FAppels += "infirmerie "; }
  void ReinitialiserInfirmerie() override { FAppels += "reglages "; }
  void ViderGrilleAbsences(bool AConserver) override { FAppels += AConserver ? "grille(garder) " : "grille "; }
  void SetProfesseurCourant(uint32_t ANumero) override { FAppels += "professeur" + std::to_string(ANumero) + " "; }
  void TraitementApresChargementResponsables(TBaseXi*) override {}
  void SurInitialisationBaseXi(TBaseXi* ABaseXi) override { FAppels += ABaseXi != nullptr ? "semaines " : "? "; }
  void ReinitialiserOptionsAffichage() override { FAppels += "affichage "; }
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDomaineClientServeurEssai, ITraitementsDomaineBase, IInitialisationBaseDomaine>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

struct TBaseClientServeurEssai {
  explicit TBaseClientServeurEssai(uint32_t ANumeroBase = 0)
      : Xi(NouvelleBaseXiTrvEssai()), Base(ANumeroBase, nullptr, nullptr, nullptr, nullptr, 0, Xi.get()) {}
  std::unique_ptr<TBaseXiTrvEssai> Xi;
  TNetBaseClientServeurVLM Base;
};

// A formatter class known only by its name (the grade book's formatters
// belong to another product).
template <int N>
TNetFormatterClass ClasseNommeeEssai(const char16_t* ANom) {
  static TClassInfo info{nullptr, nullptr, nullptr};
  info.Nom = ANom;
  static const TInfoClasseNetFormatter classe{
      []() -> TClass { return &info; }, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &classe;
}

}  // namespace

TEST(NetBaseClientServeurVLM, NomProposePourEnregistrerSous) {
  TInterfaceUtilisateurEnregistreeEssai ui;
  TBaseClientServeurEssai e;
  Chaine nom;
  bool remplacer = true;
  // No path, no base name: "Sans_Nom" in the program's folder.
  ui.Interface->NomChoisi = u"/tmp/bases/Nouvelle";
  ASSERT_TRUE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
  ASSERT_EQ(ui.Interface->Dialogues.size(), 1u);
  const TypeDialogueEnregistrement& d = ui.Interface->Dialogues[0];
  EXPECT_EQ(d.Titre, u"Enregistrer sous...");
  EXPECT_EQ(d.NomFichier, u"Sans_Nom.vlm");
  EXPECT_EQ(d.RepertoireInitial, DisqueVolumeInformations::RepertoireApplication());
  EXPECT_EQ(d.Filtre, u"(*.vlm)|*.vlm");
  // A chosen name without extension gets the product's.
  EXPECT_EQ(nom, u"/tmp/bases/Nouvelle.vlm");
  EXPECT_FALSE(remplacer);
  // Another extension stays.
  ui.Interface->NomChoisi = u"/tmp/bases/Nouvelle.txt";
  ASSERT_TRUE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
  EXPECT_EQ(nom, u"/tmp/bases/Nouvelle.txt");
  // A given path gives its name and the folder.
  ASSERT_TRUE(e.Base.DemanderNomEnregistrerSous(u"/d/e/Autre.abc", nom, remplacer));
  EXPECT_EQ(ui.Interface->Dialogues.back().NomFichier, u"Autre.vlm");
  EXPECT_EQ(ui.Interface->Dialogues.back().RepertoireInitial, u"/d/e/Autre.abc");
  // The base's own name and folder otherwise.
  e.Base.SetNomBase(u"/srv/bases/College.vlm", true);
  ASSERT_TRUE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
  EXPECT_EQ(ui.Interface->Dialogues.back().NomFichier, u"College.vlm");
  EXPECT_EQ(ui.Interface->Dialogues.back().RepertoireInitial, u"/srv/bases");
  // Cancelled.
  ui.Interface->Annule = true;
  EXPECT_FALSE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
  EXPECT_TRUE(ui.Interface->Questions.empty());
}

TEST(NetBaseClientServeurVLM, FichierExistantRemplaceSaufRefus) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("clientserveurvlm-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / "Existe.vlm").string();
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  {
    TInterfaceUtilisateurEnregistreeEssai ui;
    TBaseClientServeurEssai e;
    ui.Interface->NomChoisi = DepuisUtf8(chemin);
    Chaine nom;
    bool remplacer = false;
    ui.Interface->Reponse = TypeReponseQuestion::Non;
    EXPECT_FALSE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
    ASSERT_EQ(ui.Interface->Questions.size(), 1u);
    EXPECT_EQ(ui.Interface->Questions[0], u"Le fichier existe déjà, voulez-vous le remplacer ?");
    ui.Interface->Reponse = TypeReponseQuestion::Annuler;
    EXPECT_TRUE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
    EXPECT_TRUE(remplacer);
    EXPECT_EQ(nom, DepuisUtf8(chemin));
  }
  // Without user interface nobody chooses: no name.
  {
    TBaseClientServeurEssai e;
    Chaine nom;
    bool remplacer = true;
    EXPECT_FALSE(e.Base.DemanderNomEnregistrerSous(Chaine(), nom, remplacer));
    EXPECT_TRUE(nom.empty());
  }
  std::filesystem::remove_all(dossier);
}

TEST(NetBaseClientServeurVLM, RefusParClasseDeFormateur) {
  struct Cas {
    TNetFormatterClass Classe;
    std::initializer_list<uint8_t> Version;
    int32_t Reponse;
    const char16_t* Debut;  // the message's start, nil: no message
    const char16_t* Contient;
  };
  const Chaine adresse = TNetBaseClientServeurVLM::AdresseSiteTelechargement();
  const Cas cas[] = {
      {ClasseNetFormatter<TVlmFormatterFichierVlm>(),
       {9, 5, 0, 2},
       -1,
       u"Base illisible\r\nLes bases d'une version inférieure à VIRAMEL 2008 ne sont pas lisibles par cette version.",
       u"9.5.0.2"},
      {ClasseNetFormatter<TVlmFormatterFichierVlm>(), {10, 0, 0, 0}, 1, nullptr, nullptr},
      {ClasseNetFormatter<TVlmFormatterFichierVlmAncien>(), {9}, -1, u"Base illisible", u"Anciennes versions"},
      {ClasseNetFormatter<TVlmFormatterFichierVlmAncien>(), {11, 2}, 1, nullptr, nullptr},
      {ClasseNommeeEssai<1>(u"TVlmFormatterTessarinAncien"), {8}, -1, u"Base illisible", u"8"},
      {ClasseNommeeEssai<2>(u"TVlmFormatterTessarinMonoFichier"),
       {21},
       -1,
       u"Chargement impossible !\r\nLe fichier Carnet.tes est issu de TESSARIN, veuillez utiliser TESSARIN pour le "
       u"lire !",
       nullptr},
      {ClasseNetFormatter<TVlmFormatterVLMMonoFichier>(), {5}, 1, nullptr, nullptr},
      {ClasseNetFormatter<TVlmFormatterViraMelAncienMonoFichier>(),
       {21},
       -1,
       u"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à VIRAMEL 2008 ne sont pas lisibles "
       u"par cette version.\r\nEn cas de besoin, vous pouvez utiliser la version d'évaluation de VIRAMEL 2007",
       nullptr},
      {ClasseNetFormatter<TVlmFormatterFichierVlmAgrege>(),
       {21},
       -1,
       nullptr,
       u"la version d'évaluation de VIRAMEL 2008"},
      {ClasseNommeeEssai<3>(u"TAutreFormatter"), {5}, 0, nullptr, nullptr},
      {nullptr, {5}, 0, nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    IPtr<IResultat> erreur;
    const int32_t reponse = TNetBaseClientServeurVLM::VerifierVersionSelonFormatter(
        c.Classe, u"/d/e/Carnet.tes", Type_ProduitMorvaneKelsa::CreerVersion(c.Version), erreur, 0);
    EXPECT_EQ(reponse, c.Reponse);
    if (reponse >= 0) {
      EXPECT_FALSE(erreur);
      continue;
    }
    ASSERT_TRUE(erreur);
    const Chaine message = erreur->GetMessage();
    if (c.Debut != nullptr) {
      EXPECT_EQ(message.substr(0, Chaine(c.Debut).size()), c.Debut) << VersUtf8(message);
    }
    if (c.Contient != nullptr) {
      EXPECT_NE(message.find(c.Contient), Chaine::npos) << VersUtf8(message);
    }
    if (c.Classe != ClasseNetFormatter<TVlmFormatterFichierVlm>() || c.Reponse > 0) continue;
    EXPECT_NE(message.find(adresse), Chaine::npos);
  }
}

TEST(NetBaseClientServeurVLM, VersionUlterieureRefuseeAvantLaClasse) {
  TInformationInscriteEssai information;
  TBaseClientServeurEssai e;
  IPtr<IResultat> erreur;
  EXPECT_EQ(e.Base.VerifierVersionFichier(1, erreur, Type_ProduitMorvaneKelsa::CreerVersion({22})), -1);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Lecture de base ultérieure impossible");
  // No header read yet: the inherited answer.
  erreur.reset();
  EXPECT_EQ(e.Base.VerifierVersionFichier(1, erreur, Type_ProduitMorvaneKelsa::CreerVersion({21})), 0);
  EXPECT_FALSE(erreur);
}

struct CasTexteAbandonClientServeur {
  TypeCauseAbandonLecture Cause;
  bool Reponse;
  const char* Message;
};

const char kTexteInstallationClientServeur[] = "Votre installation ne vous permet pas de lire cette base !";

const CasTexteAbandonClientServeur kCasTexteAbandonClientServeur[] = {
    {TypeCauseAbandonLecture::PasDErreur, true, kTexteInstallationClientServeur},
    {TypeCauseAbandonLecture::DateModifiee, true, kTexteInstallationClientServeur},
    {TypeCauseAbandonLecture::FinFormation, true, kTexteInstallationClientServeur},
    {TypeCauseAbandonLecture::VersionUlterieure, true,
     "Cette base est illisible car enregistrée avec une version ultérieure !"},
    {TypeCauseAbandonLecture::VersionTropAncienne, true, kTexteInstallationClientServeur},
    {TypeCauseAbandonLecture::BaseNonConsultable, true, kTexteInstallationClientServeur},
    {TypeCauseAbandonLecture::ResterSilencieux, false, ""},
    {TypeCauseAbandonLecture::ErreurInconnue, true, kTexteInstallationClientServeur},
    // The base's version as its data say (20.1.0.3), and the program's.
    {TypeCauseAbandonLecture::CommandeSurConversion, true,
     "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version de "
     "VIRAMEL 20 pour pouvoir l'ouvrir dans VIRAMEL 21.0.0.15."},
};

const TypeVersion kVersionDonneesAbandon = Type_ProduitMorvaneKelsa::CreerVersion({20, 1, 0, 3}, u"VIRAMEL");

TEST(NetBaseClientServeurVLM, TexteErreurOuvertureParCause) {
  TBaseClientServeurEssai e;
  for (const CasTexteAbandonClientServeur& c : kCasTexteAbandonClientServeur) {
    Chaine message = u"x", titre = u"y";
    const bool reponse = e.Base.TexteErreurOuverture(c.Cause, kVersionDonneesAbandon, message, titre);
    EXPECT_EQ(reponse, c.Reponse) << int(c.Cause);
    EXPECT_EQ(VersUtf8(message), c.Message) << int(c.Cause);
    EXPECT_TRUE(titre.empty()) << int(c.Cause);
  }
}

// A product base whose read is given up, before any file, for a cause.
class TBaseClientServeurAbandonEssai : public TNetBaseClientServeurVLM {
 public:
  TBaseClientServeurAbandonEssai(TBaseXi* ABaseXi, TypeCauseAbandonLecture ACause)
      : TNetBaseClientServeurVLM(0, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi), FCause(ACause) {}
  void AvantLectureBase(IPtr<IResultat>&) override {
    EExceptionAbandonLecture abandon(FCause, IPtr<IResultat>(new TErreur(u"raison du lecteur")));
    abandon.SetMessage(u"raison du lecteur");
    abandon.SetTitre(u"titre du lecteur");
    throw abandon;
  }

 private:
  TypeCauseAbandonLecture FCause;
};

TEST(NetBaseClientServeurVLM, LectureAbandonneeMontreLeTexteDeLaCause) {
  for (const CasTexteAbandonClientServeur& c : kCasTexteAbandonClientServeur) {
    std::unique_ptr<TBaseXiTrvEssai> xi(NouvelleBaseXiTrvEssai());
    TBaseClientServeurAbandonEssai base(xi.get(), c.Cause);
    base.SetVersionDonnees(kVersionDonneesAbandon, false);
    IPtr<IResultat> erreur;
    try {
      base.LireBase(nullptr, nullptr, erreur);
      ADD_FAILURE() << int(c.Cause);
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.GetCause(), c.Cause);
      // The silent cause keeps what its reader said; the others show the
      // product's text, without title.
      EXPECT_EQ(VersUtf8(e.Message()), c.Reponse ? c.Message : "raison du lecteur") << int(c.Cause);
      EXPECT_EQ(VersUtf8(e.GetTitre()), c.Reponse ? "" : "titre du lecteur") << int(c.Cause);
    }
    EXPECT_FALSE(base.EstChargee());
  }
}

TEST(NetBaseClientServeurVLM, FichiersAnnexesDesAnciennesVersions) {
  TBaseClientServeurEssai e;
  e.Base.SetNomBase(u"/srv/bases/College.vlm", true);
  std::vector<Chaine> liste{u"/srv/bases/College.VLM"};
  e.Base.AjouterFichiersAnnexes(liste);
  EXPECT_EQ(liste, (std::vector<Chaine>{u"/srv/bases/College.VLM", u"/srv/bases/College.EVE", u"/srv/bases/College.CGS",
                                        u"/srv/bases/College.EXC"}));
}

TEST(NetBaseClientServeurVLM, FichiersObsoletesSupprimesPourLaVersionDuProgramme) {
  TInformationInscriteEssai information;
  struct Cas {
    std::initializer_list<uint8_t> Version;
    bool AvecService;
    int Suppressions;
  };
  const Cas cas[] = {{{21, 0, 0, 7}, true, 1}, {{20, 0, 0, 0}, true, 0}, {{21, 0, 0, 0}, false, 0}};
  for (const Cas& c : cas) {
    TBaseClientServeurEssai e;
    e.Base.SetProduit(PMK_VIRAMEL);
    e.Base.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion(c.Version), true);
    e.Base.SetProxiesLocaux(new TListeProxiesServicesInvocables());
    auto* service = new TServiceFichierExterneClientServeurEssai();
    IPtr<IInterface> garde(service->CommeInterface());
    if (c.AvecService) e.Base.GetProxies()->RecenserProxy(IServiceFichierExterne::IID, service->CommeInterface());
    IPtr<IResultat> erreur;
    e.Base.ApresLectureBase(nullptr, erreur);
    EXPECT_EQ(service->FSuppressions, c.Suppressions);
    EXPECT_FALSE(erreur);
  }
}

TEST(NetBaseClientServeurVLM, ErreurMontreeSelonLOption) {
  TInterfaceUtilisateurEnregistreeEssai ui;
  TBaseClientServeurEssai e;
  IPtr<IResultat> erreur = NouvelleErreur(u"Lecture impossible");
  erreur->AjouterResultat(NouvelleErreur(u"Table A"));
  erreur->AjouterResultat(NouvelleErreur(u"Table B"));
  GOptionsLibrairies.netbase.affichageTrace = false;
  e.Base.AfficherErreurBase(erreur.get());
  EXPECT_TRUE(ui.Interface->Messages.empty());
  GOptionsLibrairies.netbase.affichageTrace = true;
  e.Base.AfficherErreurBase(nullptr);
  EXPECT_TRUE(ui.Interface->Messages.empty());
  e.Base.AfficherErreurBase(erreur.get());
  GOptionsLibrairies.netbase.affichageTrace = false;
  ASSERT_EQ(ui.Interface->Messages.size(), 1u);
  EXPECT_EQ(ui.Interface->Titres[0], u"Erreur Base de données");
  EXPECT_EQ(ui.Interface->Messages[0], u"Lecture impossible\r\nDétail :\r\nTable A\r\nTable B");
}

TEST(NetBaseClientServeurVLM, MessageDeConversionParLesTextesDuProduit) {
  TInformationInscriteEssai information;
  TBaseClientServeurEssai e;
  e.Base.SetProduit(PMK_VIRAMEL);
  e.Base.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({20, 0, 0, 1}), true);
  Chaine texte;
  e.Base.MessageConversion(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), texte);
  EXPECT_EQ(texte, u"Conversion de la base de V20.0.0.1 en V21.0.0.0");
}

TEST(NetBaseClientServeurVLM, LienDuCarnetRepriseEtLiberation) {
  TBaseClientServeurEssai source, e;
  EXPECT_FALSE(Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(&e.Base)));
  // A source base without link gives none.
  e.Base.ReprendreReglages(&source.Base);
  EXPECT_EQ(e.Base.GetNetBaseTessarin(), nullptr);
  source.Base.SetNetBaseTessarin(new TVlmImplNetBaseTessarin(&source.Base));
  e.Base.ReprendreReglages(&source.Base);
  ASSERT_NE(e.Base.GetNetBaseTessarin(), nullptr);
  EXPECT_NE(e.Base.GetNetBaseTessarin(), source.Base.GetNetBaseTessarin());
  EXPECT_TRUE(Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(&e.Base)));
  // Releasing the base releases its link, after the absence grid of base 0.
  auto* domaine = new TDomaineClientServeurEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(ITraitementsDomaineBase::IID,
                                                     IPtr<IInterface>(domaine->CommeInterface()));
  e.Base.LibererBase();
  EXPECT_EQ(e.Base.GetNetBaseTessarin(), nullptr);
  EXPECT_EQ(domaine->FAppels, "grille ");
  TSingletonDictionnaireExtensions::SupprimerExtension(ITraitementsDomaineBase::IID);
}

TEST(NetBaseClientServeurVLM, InfirmerieEtReglagesSelonLeNumeroDeBase) {
  auto* domaine = new TDomaineClientServeurEssai();
  TSingletonDictionnaireExtensions::AjouterExtension({ITraitementsDomaineBase::IID, IInitialisationBaseDomaine::IID},
                                                     IPtr<IInterface>(domaine->CommeInterface()));
  {
    // The week hook for every base, the display settings for the published
    // one only, before the infirmary.
    TBaseClientServeurEssai zero(0), autre(1);
    zero.Base.PreparerBaseXi();
    EXPECT_EQ(domaine->FAppels, "semaines affichage infirmerie reglages ");
    domaine->FAppels.clear();
    autre.Base.PreparerBaseXi();
    EXPECT_EQ(domaine->FAppels, "semaines infirmerie ");
    domaine->FAppels.clear();
    autre.Base.LibererBase();
    EXPECT_EQ(domaine->FAppels, "");
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(ITraitementsDomaineBase::IID);
}

TEST(NetBaseClientServeurVLM, NouvelleBaseRepartDuCompteurZero) {
  TInformationInscriteEssai information;
  auto* domaine = new TDomaineClientServeurEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(ITraitementsDomaineBase::IID,
                                                     IPtr<IInterface>(domaine->CommeInterface()));
  {
    TBaseClientServeurEssai e;
    e.Base.SetProduit(PMK_VIRAMEL);
    e.Xi->ParametresPropriete()->SetIdentificateur(77);
    IPtr<IResultat> erreur;
    e.Base.InitialiserNouvelleBase(TInitialiseurNetBase(), false, erreur);
    EXPECT_EQ(e.Xi->ParametresPropriete()->GetIdentificateur(), 0u);
    EXPECT_NE(domaine->FAppels.find("professeur0 "), std::string::npos) << domaine->FAppels;
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(ITraitementsDomaineBase::IID);
}

TEST(NetBaseClientServeurVLM, ArticlesSupprimesDuCarnetAppliquesApresLecture) {
  TBaseClientServeurEssai e;
  auto* lien = new TVlmImplNetBaseTessarin(&e.Base);
  e.Base.SetNetBaseTessarin(lien);
  e.Base.SetProduit(PMK_VIRAMEL);
  e.Base.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true);
  ASSERT_NE(lien->GetNetParametres(), nullptr);
  TXiVille* villes = e.Xi->XiVille();
  TypeVille ville{0, u"Lyon", 0, Chaine()};
  const uint32_t supprimee = villes->Creer(&ville);
  const uint32_t identSupprimee = villes->GetIdentDeNumero(supprimee);
  TypeVille autre{0, u"Nantes", 0, Chaine()};
  const uint32_t gardee = villes->Creer(&autre);
  // The grade book kept the deleted town; the base still has it.
  TArticlesSupprimes* copies = e.Xi->ParametresTessarin()->GetArticlesSupprimes();
  copies->AjouterArticleSupprime(villes, supprimee);
  ASSERT_NO_THROW(lien->GetNetParametres()->GetArticlesSupprimes()->RafraichirDepuis(*copies));
  IPtr<IResultat> erreur;
  ASSERT_NO_THROW(e.Base.ApresLectureBase(nullptr, erreur));
  EXPECT_FALSE(villes->ArticleExiste(supprimee));
  EXPECT_EQ(villes->GetNumeroDIdent(identSupprimee), 0u);
  EXPECT_TRUE(villes->ArticleExiste(gardee));
  // The block keeps the article to report.
  ASSERT_NE(copies->GetArticles(villes), nullptr);
  EXPECT_EQ(copies->GetArticles(villes)->NbArticles(), 1u);
}

// The grade book kept a whole cascade: a department and the town that names
// it. The department comes first in the base's order, while the town still
// names it; it goes once the town is gone.
TEST(NetBaseClientServeurVLM, CascadeDuCarnetAppliqueeEntiere) {
  TBaseClientServeurEssai e;
  auto* lien = new TVlmImplNetBaseTessarin(&e.Base);
  e.Base.SetNetBaseTessarin(lien);
  e.Base.SetProduit(PMK_VIRAMEL);
  e.Base.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true);
  ASSERT_NE(lien->GetNetParametres(), nullptr);
  TXiVille* villes = e.Xi->XiVille();
  TXiDepartement* departements = e.Xi->XiDepartement();
  int32_t rangDepartements = -1, rangVilles = -1;
  for (int32_t rang = 0; rang < e.Xi->NbTables(); ++rang) {
    if (e.Xi->GetTableParRang(rang) == departements) rangDepartements = rang;
    if (e.Xi->GetTableParRang(rang) == villes) rangVilles = rang;
  }
  ASSERT_LT(rangDepartements, rangVilles);
  TypeDepartement departement{0, u"069", u"Rhône"};
  const uint32_t numeroDepartement = departements->Creer(&departement);
  TypeVille ville{0, u"Lyon", numeroDepartement, Chaine()};
  const uint32_t numeroVille = villes->Creer(&ville);
  TypeDepartement autre{0, u"042", u"Loire"};
  const uint32_t garde = departements->Creer(&autre);
  const uint32_t identVille = villes->GetIdentDeNumero(numeroVille);
  const uint32_t identDepartement = departements->GetIdentDeNumero(numeroDepartement);
  TArticlesSupprimes* copies = e.Xi->ParametresTessarin()->GetArticlesSupprimes();
  copies->AjouterArticleSupprime(villes, numeroVille);
  copies->AjouterArticleSupprime(departements, numeroDepartement);
  ASSERT_NO_THROW(lien->GetNetParametres()->GetArticlesSupprimes()->RafraichirDepuis(*copies));
  IPtr<IResultat> erreur;
  ASSERT_NO_THROW(e.Base.ApresLectureBase(nullptr, erreur));
  EXPECT_FALSE(villes->ArticleExiste(numeroVille));
  EXPECT_FALSE(departements->ArticleExiste(numeroDepartement));
  EXPECT_TRUE(departements->ArticleExiste(garde));
  // The block keeps both to report, the town naming its department.
  ASSERT_NE(copies->GetArticles(villes), nullptr);
  ASSERT_EQ(copies->GetArticles(villes)->NbArticles(), 1u);
  ASSERT_NE(copies->GetArticles(departements), nullptr);
  EXPECT_EQ(copies->GetArticles(departements)->NbArticles(), 1u);
  const uint32_t copieVille = copies->GetArticles(villes)->GetNumeroDIdent(identVille);
  EXPECT_EQ(copies->IdentReference(villes, copieVille, u"NumeroDepartement"), identDepartement);
}

namespace {

class TCopieUtilisateurClientServeurEssai : public TObjetInterfacable, public IServiceCopieUtilisateur {
 public:
  TCopieUtilisateurClientServeurEssai() : TObjetInterfacable(true) {}
  void Synchroniser() override { ++FSynchronisations; }
  int FSynchronisations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCopieUtilisateurClientServeurEssai, IServiceCopieUtilisateur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TControleClientServeurEssai : public TObjetInterfacable, public IControleFichiersExternesBase {
 public:
  TControleClientServeurEssai() : TObjetInterfacable(true) {}
  void ControlerFichiersExternes(TBaseXi* ABaseXi, IProgression*) override { FBases.push_back(ABaseXi); }
  std::vector<TBaseXi*> FBases;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TControleClientServeurEssai, IControleFichiersExternesBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(NetBaseClientServeurVLM, TraitementApresChargementTermineLaConversion) {
  auto* controle = new TControleClientServeurEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(IControleFichiersExternesBase::IID,
                                                     IPtr<IInterface>(controle->CommeInterface()));
  {
    TBaseClientServeurEssai e;
    e.Base.SetProxiesLocaux(new TListeProxiesServicesInvocables());
    auto* copie = new TCopieUtilisateurClientServeurEssai();
    e.Base.GetProxies()->RecenserProxy(IServiceCopieUtilisateur::IID, copie->CommeInterface());
    e.Base.DebuterOperation(onb_ConversionDonnees);
    EXPECT_TRUE(e.Base.TraitementApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true, nullptr));
    EXPECT_EQ(copie->FSynchronisations, 1);
    EXPECT_EQ(controle->FBases, (std::vector<TBaseXi*>{e.Xi.get()}));
    EXPECT_FALSE(e.Base.EstOperationEnCours(onb_ConversionDonnees));
    // Without the users-copy service the treatment still ends.
    TBaseClientServeurEssai sansService;
    EXPECT_TRUE(
        sansService.Base.TraitementApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({21}), true, nullptr));
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IControleFichiersExternesBase::IID);
}

}  // namespace NetBaseClientServeurVLMTest
