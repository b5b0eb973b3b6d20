// The automatic-task block: defaults and reset, the two copies of the
// client/server tasks ("CS" always travels, only with a change), the
// product's own archives and backups (always recorded with the flag set,
// refused when forbidden on a loaded base, copied locally otherwise),
// the timetable reading's dates, replay and its errors, default
// directories, "MP" bytes.
#include "tables/settings/ParametresTrv_TachesAuto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/NetBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/PublisherParametresBase.h"
#include "shell/OptionsProduits.h"
#include "tables/common/I_RegistreRepertoires.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_TachesAutoTest {

namespace {

using TBlocTaches = TBlocSuivi<TParametresTachesAuto>;
constexpr TDateTime cHuitHeures = 8.0 / 24.0;

class TPublisherTachesEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonneTaches {
  std::vector<std::string> Recus;
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string sujet = ASuffixe.Length() > 0 ? VersUtf8(ASuffixe[ASuffixe.Length() - 1]) : "";
    // The two-copy tasks publish their CS value.
    if (sujet == "PEXPORTJV" || sujet == "PSAUVEGARDEQEL" || sujet == "PCPTRSAUVEGARDEQEL")
      sujet += bool(*static_cast<Boolean*>(AData)) ? "(CS)" : "(local)";
    Recus.push_back(sujet);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonneTaches::Recevoir); }
};

class TRegistreRepertoiresEssai : public TObjetInterfacable, public IRegistreRepertoires {
 public:
  TRegistreRepertoiresEssai() : TObjetInterfacable(true) {}
  Chaine GetRepertoire(const Chaine& AClef) override { return AClef == u"ARCHIVAGE" ? u"/archives/" : Chaine(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRegistreRepertoiresEssai, IRegistreRepertoires>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Changes of the product's archives and backups forbidden by the program
// option for the life of the object.
struct TChangementInterdit {
  TChangementInterdit() { GOptionsTarvik.sauvegardeserveur.changementinterdit = true; }
  ~TChangementInterdit() { GOptionsTarvik.sauvegardeserveur.changementinterdit = false; }
};

TypeParametresExportationAuto Export(const TParametresTachesAuto& ABloc, bool ACS) {
  return ABloc.GetExportationViraMel(ACS);
}

class TBaseXiTachesEssai : public TBaseXi {
  MK_CLASSE(TBaseXiTachesEssai);

 public:
  explicit TBaseXiTachesEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresTachesAuto* Taches = nullptr;

 protected:
  void CreerParametres() override {
    Taches = new TParametresTachesAuto();
    AjouterParametres(Taches);
  }
  void CreerTables() override {}
};

class TContexteTaches : public TContexteParametresEssai {
 public:
  TContexteTaches() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiTachesEssai>(0)) {
    Taches = static_cast<TBaseXiTachesEssai*>(BaseXi)->Taches;
    Attacher({{Taches, cNomGroupeParametresTachesAuto}});
    Base->SetNomBase(u"/srv/bases/College.vlm", true);
  }
  TParametresTachesAuto* Taches;
};

}  // namespace

MK_DEFINIR_CLASSE(TBaseXiTachesEssai, TBaseXi, nullptr)

TEST(ParametresTachesAuto, ValeursParDefaut) {
  FixerHorloge(EncodeDate(2026, 9, 1) + 0.75);
  TParametresTachesAuto bloc;
  for (bool cs : {false, true}) {
    const TypeParametresExportationAuto& e = bloc.GetExportationViraMel(cs);
    EXPECT_FALSE(e.Activer);
    EXPECT_EQ(TMethodesModificationsExportAutoJV::EnsembleEnCardinal(e.TypeModif), 7u);
    EXPECT_EQ(e.HeureExport, 480u);
    EXPECT_TRUE(e.HeureFixe);
    EXPECT_EQ(e.PeriodeExport, 1.0);
    EXPECT_EQ(bloc.GetExportationSocleEnt(cs).SocleEntPartenaire, TSEP_Aucun);
    EXPECT_EQ(bloc.GetSauvegardeQEL(cs).FrequenceSauvegarde, 24);
    EXPECT_FALSE(bloc.GetSauvegardeQEL(cs).SauvegardeActive);
    EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(bloc.GetArchivageQEL(cs).OptionsArchivage), 2u);
    EXPECT_EQ(bloc.GetArchivageQEL(cs).HeureArchivage, 780u);
    EXPECT_EQ(bloc.GetArchivageQEL(cs).NombreMax, 15u);
  }
  const TypeParametresArchivageViramel& archivage = bloc.GetArchivageViramel();
  EXPECT_TRUE(archivage.ArchivageActif);
  EXPECT_EQ(archivage.HeureArchivage, cHuitHeures);
  EXPECT_EQ(archivage.NombreArchives, 15u);
  EXPECT_EQ(archivage.DateProchainArchivage, EncodeDate(2026, 9, 1) + cHuitHeures);
  EXPECT_TRUE(bloc.GetArchivageViramelLocal().ArchivageActif);
  EXPECT_TRUE(bloc.GetSauvegardeViramel().SauvegardeActive);
  EXPECT_EQ(bloc.GetSauvegardeViramel().FrequenceSauvegarde, 24);
  EXPECT_EQ(bloc.GetSauvegardeViramelLocal().FrequenceSauvegarde, 24);
  EXPECT_EQ(bloc.GetParametresLectureAutoQeL().FrequenceDActivation, FA_Aucune);
  EXPECT_EQ(bloc.GetParametresLectureAutoQeL().IntervalleDImport, 2u);
  EXPECT_EQ(bloc.GetParametresLectureAutoQeL().ImportAutomatiqueDe, TI_QEL);
  EXPECT_FALSE(bloc.GetInfoExportCasIdProduit().RechercheParIdProduit);
  // Past 08:00, the next archiving may be tomorrow.
  bloc.InitialiserArchivageViramel(true);
  EXPECT_EQ(bloc.GetArchivageViramel().DateProchainArchivage, EncodeDate(2026, 9, 2) + cHuitHeures);
  LibererHorloge();
}

TEST(ParametresTachesAuto, DeuxCopiesEtCS) {
  TBlocTaches a;
  TPublisherTachesEssai publisher;
  a.Bloc.SetPublisher(&publisher);
  TAbonneTaches abonne;
  publisher.GestionAbonnementParametreBase(true, abonne.Callback(), &a.Bloc, u"", cNotifGenerique);
  // Unchanged: nothing, although "CS" would travel.
  a.Bloc.SetExportationViraMel(false, Export(a.Bloc, false));
  // A period within the duration tolerance is no change.
  TypeParametresExportationAuto e = Export(a.Bloc, false);
  e.PeriodeExport += 5e-13;
  a.Bloc.SetExportationViraMel(false, e);
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_TRUE(abonne.Recus.empty());

  e = Export(a.Bloc, true);
  e.Activer = true;
  e.HeureExport = 600;
  e.PeriodeExport = 0.5;
  a.Bloc.SetExportationViraMel(true, e);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[CS=b1,AC=b1,HE=c600,PE=r0.5] ");
  EXPECT_TRUE(Export(a.Bloc, true).Activer);
  EXPECT_FALSE(Export(a.Bloc, false).Activer);

  const std::string premier = a.Persistance->FJournal;
  a.Persistance->FJournal.clear();
  TypeParametresExportationSocleEnt s = a.Bloc.GetExportationSocleEnt(false);
  s.SocleEntPartenaire = TSEP_KOSMOS;
  a.Bloc.SetExportationSocleEnt(false, s);
  TypeParametresSauvegarde q = a.Bloc.GetSauvegardeQEL(true);
  q.RepertoireSauvegarde = u"D:\\Sauve";
  q.FrequenceSauvegarde = 12;
  a.Bloc.SetSauvegardeQEL(true, q);
  a.Bloc.SetSauvegardeCompteur(false, 5);
  a.Bloc.SetSauvegardeCompteur(false, 5);
  TypeArchivageAutomatiqueQEL r = a.Bloc.GetArchivageQEL(false);
  r.OptionsArchivage = TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture};
  a.Bloc.SetArchivageQEL(false, r);
  EXPECT_EQ(a.Persistance->FJournal,
            "avant ? op7[CS=b0,JV=c5] avant ? op1[CS=b1,FR=i12,RE=s\"D:\\Sauve\"] avant ? op3[CS=b0,CD=i5] "
            "avant ? op4[CS=b0,OA=c5] ");
  const std::vector<std::string> sujets = {"PEXPORTJV(CS)", "PSEEXPORT", "PSAUVEGARDEQEL(CS)",
                                           "PCPTRSAUVEGARDEQEL(local)", "PARCHIVAGEQEL"};
  EXPECT_EQ(abonne.Recus, sujets);

  // Replayed by a peer: each copy receives its own changes.
  TBlocTaches b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(b.Persistance->FJournal, premier + a.Persistance->FJournal);
  EXPECT_EQ(Export(b.Bloc, true).HeureExport, 600u);
  EXPECT_EQ(Export(b.Bloc, false).HeureExport, 480u);
  EXPECT_EQ(b.Bloc.GetExportationSocleEnt(false).SocleEntPartenaire, TSEP_KOSMOS);
  EXPECT_EQ(b.Bloc.GetSauvegardeQEL(true).RepertoireSauvegarde, u"D:\\Sauve");
  EXPECT_EQ(b.Bloc.GetSauvegardeQEL(false).CompteurDerniereSauvegarde, 5);
  EXPECT_EQ(b.Bloc.GetSauvegardeQEL(true).CompteurDerniereSauvegarde, 0);
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(b.Bloc.GetArchivageQEL(false).OptionsArchivage), 5u);
  a.Bloc.SetPublisher(nullptr);
}

TEST(ParametresTachesAuto, ArchivesEtSauvegardesDuProduit) {
  TBlocTaches a;
  a.Persistance->FSansEnregistrement = true;
  TypeParametresSauvegarde sauvegarde = a.Bloc.GetSauvegardeViramel();
  sauvegarde.SauvegardeActive = false;
  sauvegarde.CompteurDerniereSauvegarde = 3;
  a.Bloc.SetSauvegardeViramel(sauvegarde);
  // Recorded with the flag, the recording switch not consulted.
  EXPECT_EQ(a.Persistance->FJournal, "avant op6[SAC=b0,SDC=i3]! ");
  // Without a loaded base the local copy follows.
  EXPECT_FALSE(a.Bloc.GetSauvegardeViramelLocal().SauvegardeActive);
  a.Persistance->FJournal.clear();
  TypeParametresArchivageViramel archivage = a.Bloc.GetArchivageViramel();
  archivage.AvecPhoto = true;
  archivage.NombreArchives = 4;
  a.Bloc.SetArchivageViramel(archivage);
  a.Bloc.SetArchivageViramel(archivage);
  EXPECT_EQ(a.Persistance->FJournal, "avant op5[AN=c4,AP=b1]! ");
  TBlocTaches b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(b.Bloc.GetArchivageViramel().NombreArchives, 4u);
  EXPECT_TRUE(b.Bloc.GetArchivageViramel().AvecPhoto);
  EXPECT_FALSE(b.Bloc.GetSauvegardeViramel().SauvegardeActive);
  EXPECT_EQ(b.Bloc.GetSauvegardeViramel().FrequenceSauvegarde, 24);
}

TEST(ParametresTachesAuto, LectureAutoEtExportCas) {
  TBlocTaches a;
  TypeParametresLectureAutoQeL lecture = a.Bloc.GetParametresLectureAutoQeL();
  lecture.DateGenerationQeL[3] = 45000.5;
  lecture.DateGenerationQeL[6] = 45001;
  lecture.MessagesDAlerte = TypeEnsembleMessagesDAlerte{MessageIA_PasDeCours};
  lecture.IgnorerGAEV = true;
  a.Bloc.SetParametresLectureAutoQeL(lecture);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op8[DAT3=d45000.5,DAT6=d45001,ALT=c512,GAEV=b1] ");
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = true;
  info.Destinataire = DEIP_Kosmos;
  info.UrlExport = u"https://cas.example";
  a.Bloc.SetInfoExportCasIdProduit(info);
  a.Persistance->FSansEnregistrement = true;
  lecture.IntervalleDImport = 9;
  a.Bloc.SetParametresLectureAutoQeL(lecture);
  EXPECT_EQ(a.Bloc.GetParametresLectureAutoQeL().IntervalleDImport, 9u);

  TBlocTaches b;
  TypeParametresLectureAutoQeL autre = b.Bloc.GetParametresLectureAutoQeL();
  autre.DateGenerationQeL[0] = 7;
  b.Bloc.SetParametresLectureAutoQeL(autre);
  b.Persistance->FJournal.clear();
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  const TypeParametresLectureAutoQeL& relue = b.Bloc.GetParametresLectureAutoQeL();
  // Each date travels under its own key: the others stay.
  EXPECT_EQ(relue.DateGenerationQeL[0], 7);
  EXPECT_EQ(relue.DateGenerationQeL[3], 45000.5);
  EXPECT_EQ(relue.DateGenerationQeL[6], 45001);
  EXPECT_EQ(relue.DateGenerationQeL[5], 0);
  EXPECT_TRUE(relue.IgnorerGAEV);
  // The CAS export is written in place: not announced, not recorded again.
  EXPECT_EQ(b.Persistance->FJournal, "avant ? op8[DAT3=d45000.5,DAT6=d45001,ALT=c512,GAEV=b1] ");
  EXPECT_TRUE(b.Bloc.GetInfoExportCasIdProduit().RechercheParIdProduit);
  EXPECT_EQ(b.Bloc.GetInfoExportCasIdProduit().Destinataire, DEIP_Kosmos);
  EXPECT_EQ(b.Bloc.GetInfoExportCasIdProduit().UrlExport, u"https://cas.example");
}

TEST(ParametresTachesAuto, RejeuIncompletEtNumerosInconnus) {
  TBlocTaches a;
  const TypeParametresExportationAuto avant = Export(a.Bloc, false);
  for (uint32_t operation : {0u, 1u, 3u, 4u, 7u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"AC", TParametresBase::CreerParametreBooleen(true, u"AC"));
    valeurs.Add(u"FR", TParametresBase::CreerParametreInteger(3, u"FR"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres vide;
  for (uint32_t operation : {2u, 5u, 6u, 8u, 9u, 10u}) a.Bloc.ExecuterOperation(operation, vide);
  EXPECT_EQ(Export(a.Bloc, false).Activer, avant.Activer);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresTachesAuto, DansUneBase) {
  TContexteTaches c;
  c.Base->SetModeClientServeur(true);
  c.Taches->Initialiser();
  EXPECT_EQ(c.Taches->GetArchivageViramel().RepertoireArchivage, u"/srv/bases/Archives_College");
  EXPECT_EQ(c.Taches->GetSauvegardeViramel().RepertoireSauvegarde, u"/srv/bases/Sauvegardes_College");
  EXPECT_EQ(c.Taches->GetParametresLectureAutoQeL().RepertoireDeLecture, u"/srv/bases/");
  {
    IPtr<IRegistreRepertoires> registre(new TRegistreRepertoiresEssai());
    TSingletonDictionnaireExtensions::AjouterExtension(IRegistreRepertoires::IID, registre);
    EXPECT_EQ(c.Taches->RepertoireArchivageParDefaut(), u"/archives/Archives_College");
    EXPECT_EQ(c.Taches->RepertoireSauvegardeParDefaut(), u"/srv/bases/Sauvegardes_College");
    TSingletonDictionnaireExtensions::SupprimerExtension(IRegistreRepertoires::IID);
  }

  // The "MP" command of a client/server task.
  c.Base->FCommandes.clear();
  TypeParametresExportationAuto e = c.Taches->GetExportationViraMel(true);
  e.Activer = true;
  c.Taches->SetExportationViraMel(true, e);
  const std::string booleen = HexTexte("TPARAMETREBOOLEEN");
  ASSERT_EQ(c.Base->FCommandes.size(), 1u);
  EXPECT_EQ(c.Base->FCommandes[0], HexTexte("PARAMBASE") + HexTexte("PTA") + "00000000" + "02000000" +
                                       HexTexte("CS") + booleen + "01" + HexTexte("AC") + booleen + "01");
  TContexteTaches pair;
  pair.Base->SetModeClientServeur(true);
  EXPECT_FALSE(pair.ExecuterCommande(c.Base->FCommandes[0]));
  EXPECT_TRUE(pair.Taches->GetExportationViraMel(true).Activer);
  EXPECT_FALSE(pair.Taches->GetExportationViraMel(false).Activer);

  // Loaded: the local copy no longer follows; forbidden: refused silently.
  c.Base->DebuterOperation(onb_Chargee);
  TypeParametresSauvegarde sauvegarde = c.Taches->GetSauvegardeViramel();
  sauvegarde.FrequenceSauvegarde = 6;
  c.Taches->SetSauvegardeViramel(sauvegarde);
  EXPECT_EQ(c.Taches->GetSauvegardeViramel().FrequenceSauvegarde, 6);
  EXPECT_EQ(c.Taches->GetSauvegardeViramelLocal().FrequenceSauvegarde, 24);
  {
    TChangementInterdit interdit;
    c.Base->FCommandes.clear();
    sauvegarde.FrequenceSauvegarde = 2;
    c.Taches->SetSauvegardeViramel(sauvegarde);
    TypeParametresArchivageViramel archivage = c.Taches->GetArchivageViramel();
    archivage.NombreArchives = 1;
    c.Taches->SetArchivageViramel(archivage);
    EXPECT_EQ(c.Taches->GetSauvegardeViramel().FrequenceSauvegarde, 6);
    EXPECT_EQ(c.Taches->GetArchivageViramel().NombreArchives, 15u);
    EXPECT_TRUE(c.Base->FCommandes.empty());
  }
  c.Base->TerminerOperation(onb_Chargee);
  {
    // Not loaded (a base being read): allowed, and copied locally.
    TChangementInterdit interdit;
    sauvegarde.FrequenceSauvegarde = 2;
    c.Taches->SetSauvegardeViramel(sauvegarde);
    EXPECT_EQ(c.Taches->GetSauvegardeViramelLocal().FrequenceSauvegarde, 2);
  }
}

TEST(ParametresTachesAuto, RepertoiresDuProduitQEL) {
  const Chaine avant = DisqueVolumeInformations::RepertoireApplication();
  DisqueVolumeInformations::FixerRepertoireApplication(u"/opt/vlm/");
  EXPECT_EQ(TParametresTachesAuto::RepertoireProduitQEL(false, false, false, 9), u"/opt/vlm/Sauvegardes");
  EXPECT_EQ(TParametresTachesAuto::RepertoireProduitQEL(true, false, true, 9), u"/opt/vlm/Archives");
  DisqueVolumeInformations::FixerRepertoireApplication(avant);
  // No such value for the current user: nothing.
  EXPECT_EQ(TParametresTachesAuto::RepertoireProduitQEL(true, true, true, 250), u"");
}

}  // namespace ParametresTrv_TachesAutoTest
