// The persistent base: registration, versions, locking, opening and reading
// (events, failures, conversions), through a test formatter whose header
// holds the data version, over the test stored table of NetEssai.h.
//
// Test file layout: word 0x424E ("NB"), one byte n, n version numbers; then
// the sections of NetEssai.h ('D' + name + content, 'C' + name + value).
// Files of a base: ".nbp" (parameters, the datum "PARAM"), ".tab" (the
// classes, in versions below 2) or ".tb2" (the classes from version 2 on,
// and the table "Autres", which exists from version 3 on).
#include "datacore/tests/NetBaseEssai.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetNotifiantReseau.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjRegistre.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"

namespace NetBaseTest {

namespace {

using namespace Type_ProduitMorvaneKelsa;

// A compaction service that puts the given bytes back in the file.
class TCompactageNB : public TObjetInterfacable, public ICompactageNetBase {
 public:
  TCompactageNB(std::vector<uint8_t> AOctets, bool AReponse)
      : TObjetInterfacable(true), FOctets(std::move(AOctets)), FReponse(AReponse) {}
  bool Compacter(const Chaine& AFichier, bool AAttribut, const TypeVersion& AVersion, IProgression*) override {
    FJournal += VersUtf8(NetBaseChemins::NomFichier(AFichier)) + "," + (AAttribut ? "1" : "0") + "," +
                VersUtf8(NumerosVersionEnChaine(AVersion, u".", 0)) + " ";
    if (FReponse) EcrireFichier(AFichier, FOctets);
    return FReponse;
  }
  std::string FJournal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCompactageNB, ICompactageNetBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::vector<uint8_t> FOctets;
  bool FReponse;
};

class NetBaseEssai : public ::testing::Test {
 protected:
  TDossierEssai FDossier;
  TRegistreEssai FRegistre;
  const TypeVersion kV2 = CreerVersion({2, 0, 0, 5});
  const TypeVersion kV1 = CreerVersion({1, 0, 0, 1});
};

// ---------------------------------------------------------------- Registration

TEST_F(NetBaseEssai, RecensementParVersion) {
  TContexteNB c(kV2);
  EXPECT_EQ(c.Base->NbFichiers(), 1);
  EXPECT_EQ(c.Base->NbDonnees(), 0);
  c.Base->SetVersionDonnees(kV2, true);
  // Version 2: the parameters file and ".tb2"; "Autres" (from version 3 on)
  // is not stored: its table gives idents from its own counter.
  ASSERT_EQ(c.Base->NbFichiers(), 2);
  EXPECT_EQ(VersUtf8(c.Base->GetFichier(1)->GetExtension()), ".tb2");
  EXPECT_EQ(c.Base->NbNetXi(), 1);
  EXPECT_EQ(c.Base->NbDonnees(), 2);
  EXPECT_EQ(c.Base->GetNetXiParNom(u"Classes"), c.Base->GetNetXi(0));
  EXPECT_EQ(c.Base->GetNetXiParNom(u"classes"), nullptr);
  EXPECT_NE(c.Base->GetNetDonneeParNom(u"PARAM"), nullptr);
  EXPECT_EQ(c.Base->GetFichierParExtension(u".TB2"), c.Base->GetFichier(1));
  IPtr<IPersistanceXi> delegue;
  c.BaseXi->FAutres->GetGestionnaireModifications(delegue);
  ASSERT_TRUE(delegue);
  Chaine nom;
  delegue->GetNom(nom);
  EXPECT_EQ(VersUtf8(nom), "TXiClasseNB_tmp");
  TypeClasseT autre{0, u"x", 1};
  c.BaseXi->FAutres->Creer(autre);
  TypeClasseT autre2{0, u"y", 1};
  c.BaseXi->FAutres->Creer(autre2);
  EXPECT_EQ(c.BaseXi->FAutres->DernierIdent(), 2u);
  // The stored table is the delegate of its table.
  c.BaseXi->FClasses->GetGestionnaireModifications(delegue);
  EXPECT_EQ(delegue.get(), static_cast<IPersistanceXi*>(c.Base->GetNetXi(0)));
  // Version 3: both tables are stored.
  c.Base->SetVersionDonnees(CreerVersion({3, 0, 0}), true);
  EXPECT_EQ(c.Base->NbNetXi(), 2);
}

TEST_F(NetBaseEssai, MemeVersionDeuxFoisNeReconstruitPas) {
  TContexteNB c(kV2);
  c.Base->SetVersionDonnees(kV2, true);
  TNetXi* netXi = c.Base->GetNetXi(0);
  EXPECT_EQ(c.Base->FRecensements, 1);
  // Same three numbers: the versions are copied, nothing is rebuilt.
  c.Base->SetVersionDonnees(CreerVersion({2, 0, 0, 9}), false);
  EXPECT_EQ(c.Base->FRecensements, 1);
  EXPECT_EQ(c.Base->GetNetXi(0), netXi);
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(c.Base->GetVersionDonnees(), u".", 0)), "2.0.0.9");
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(c.Base->GetVersionFichierLu(), u".", 0)), "2.0.0.5");
  EXPECT_FALSE(c.Base->EstOperationEnCours(onb_ConversionDonnees));
  EXPECT_EQ(c.Base->GetDictionnaireConvertisseurs(), nullptr);
  // An older version: rebuilt, conversion in progress, a converters
  // dictionary; a new major version draws a new identifier.
  c.Base->NouvelIdentifiant();
  const Chaine identifiant = c.Base->GetIdentifiant();
  c.Base->SetVersionDonnees(kV1, true);
  EXPECT_EQ(c.Base->FRecensements, 2);
  EXPECT_TRUE(c.Base->EstOperationEnCours(onb_ConversionDonnees));
  EXPECT_NE(c.Base->GetDictionnaireConvertisseurs(), nullptr);
  EXPECT_EQ(VersUtf8(c.Base->GetFichier(1)->GetExtension()), ".tab");
  EXPECT_EQ(c.Base->GetIdentifiant(), identifiant);
  c.Base->SetVersionDonnees(kV2, true);
  EXPECT_NE(c.Base->GetIdentifiant(), identifiant);
  EXPECT_FALSE(c.Base->EstOperationEnCours(onb_ConversionDonnees));
  // No version: no registration, no file version.
  c.Base->SetVersionDonnees(TypeVersion(), false);
  EXPECT_EQ(c.Base->NbFichiers(), 1);
  EXPECT_EQ(c.Base->NbDonnees(), 0);
  EXPECT_EQ(c.Base->GetVersionFichierLu().Numeros.Length(), 0);
}

TEST_F(NetBaseEssai, FichiersOperationsEtIdentifiant) {
  TContexteNB c(kV2);
  c.Base->SetVersionDonnees(CreerVersion({3, 0, 0}), true);
  c.Base->AttacherDonnee(u".aux", new TDonneeEssai(c.Base, u"AUX"));
  ASSERT_EQ(c.Base->NbFichiers(), 3);
  c.Base->DeplacerFichierApres(u".aux", u".nbp");
  EXPECT_EQ(VersUtf8(c.Base->GetFichier(1)->GetExtension()), ".aux");
  EXPECT_EQ(VersUtf8(c.Base->GetFichier(2)->GetExtension()), ".tb2");
  c.Base->SetNomBase(FDossier.Chemin("Base.nbp"), false);
  EXPECT_EQ(c.Base->NbFichiersAbsents(), 3);
  EXPECT_EQ(VersUtf8(c.Base->GetFichier(1)->GetNomComplet()), FDossier.Dossier() + "/Base.aux");
  EXPECT_EQ(VersUtf8(c.Base->GetNomAffiche()), "Base.nbp");
  c.Base->SetNomAffiche(u"Collège");
  EXPECT_EQ(VersUtf8(c.Base->GetNomAffiche()), "Collège");
  c.Base->SupprimerFichiersDepuis(2);
  EXPECT_EQ(c.Base->NbFichiers(), 2);
  // The datum of a freed file stays registered; the file list no longer
  // holds it.
  EXPECT_NE(c.Base->GetNetDonneeParNom(u"AUX"), nullptr);
  // Operations: bit 8 switches every file's partial send.
  c.Base->DebuterOperation(onb_EnvoiPartiel);
  EXPECT_TRUE(c.Base->GetFichier(0)->GetEnvoiPartiel());
  EXPECT_EQ(c.Base->GetOperationsEnCours(), 1u << 8);
  c.Base->TerminerOperation(onb_EnvoiPartiel);
  EXPECT_FALSE(c.Base->GetFichier(1)->GetEnvoiPartiel());
  c.Base->NouvelIdentifiant();
  EXPECT_EQ(c.Base->GetIdentifiant().size(), 38u);
  c.Base->DebuterOperation(onb_IdentifiantMasque);
  EXPECT_TRUE(c.Base->GetIdentifiant().empty());
  EXPECT_TRUE(c.Base->EstBaseSecondaire() == false);
  EXPECT_FALSE(c.Base->EnTransaction());
}

TEST_F(NetBaseEssai, InterfacesOffertes) {
  TContexteNB c(kV2);
  IInterface* base = c.Base->CommeInterface();
  const IPtr<IInfosNetBase> infos = Supports<IInfosNetBase>(base);
  ASSERT_TRUE(infos);
  EXPECT_EQ(infos->GetNumeroBase(), 0u);
  EXPECT_TRUE(Supports<IBaseDeDonnees>(base));
  EXPECT_TRUE(Supports<INetFichierParametres>(base));
  const IPtr<ISessionDeTravail> session = Supports<ISessionDeTravail>(base);
  ASSERT_TRUE(session);
  EXPECT_EQ(session.get(), c.Base->GetSessionDeTravail());
  EXPECT_FALSE(c.Base->SessionModifiee());
  const IPtr<IControleBase> controle = Supports<IControleBase>(base);
  ASSERT_TRUE(controle);
  // Switching the client/server mode on tells the observer once.
  const IPtr<TObservateurNB> observateur(new TObservateurNB());
  c.Base->SetObservateurModification(IPtr<IObservateurModificationBase>(observateur.get()));
  controle->SetModeClientServeur(true);
  controle->SetModeClientServeur(true);
  EXPECT_EQ(observateur->FNombre, 1);
  controle->SetEnregistrementModifications(true);
  EXPECT_TRUE(controle->GetEnregistrementModifications());
}

// ---------------------------------------------------------------- Opening

TEST_F(NetBaseEssai, OuvertureLitLaBaseDansLOrdreDesEvenements) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV2, {u"A", u"B"});
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, nom, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.Base->Evenements(),
            "NomBaseChange FinLectureDonnees ChargementBaseChange FinLectureBase");
  EXPECT_EQ(c.Instanciateur->FJournal, "AvantLecture ");
  EXPECT_EQ(c.FNotifications, "AvantOuverture(0) ApresOuverture(0) ");
  EXPECT_EQ(NomsClasses(c.BaseXi->FClasses), "A B");
  EXPECT_TRUE(c.Base->EstChargee());
  EXPECT_TRUE(c.Base->EstOuverte());
  EXPECT_EQ(c.Base->GetModeOuvertureCourant(), GOF_LectureEcriture);
  EXPECT_EQ(c.Base->GetProduit(), PMK_CSTEST);
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(c.Base->GetVersionDonnees(), u".", 0)), "2.0.0.5");
  // No user parameters, defaults apply: set with no event.
  EXPECT_EQ(c.Base->FJournal, "InitialiserParametresUtilisateur ");
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(1), nom);
  // The data were read from memory copies: the files are open again.
  EXPECT_NE(c.Base->GetFichier(1)->GetFichierReseau(), nullptr);
  EXPECT_EQ(c.Base->GetFichier(1)->GetFichierReseau()->GetStream()->ClassType(),
            c.Base->GetFichier(0)->GetFichierReseau()->GetStream()->ClassType());
  EXPECT_NE(c.Base->GetFichier(0)->GetFichierReseau()->GetStream()->ClassType(), TMemoryStream::StaticClass());
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  TypeVersion version;
  bool extra = true;
  EXPECT_EQ(c.Base->LireEnteteFichierParametres(produit, version, extra), 1);
  EXPECT_EQ(produit, PMK_CSTEST);
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(version, u".", 0)), "2.0.0.5");
  EXPECT_FALSE(extra);
  c.Base->FermerFichiers();
  EXPECT_EQ(c.Base->LireEnteteFichierParametres(produit, version, extra), -1);
}

// A save killed before its end leaves its temporary beside the base's file:
// an opening that holds the files for writing removes those of the base's
// files and nothing else; a read-only opening, which another process's
// save may be running beside, leaves them.
TEST_F(NetBaseEssai, OuvertureEnEcritureSupprimeLesTemporairesLaisses) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV2, {u"A", u"B"});
  const std::vector<std::string> laisses = {"Base.nbp.tmpAb3dE9", "Base.tb2.tmp0Q1w2E", "Base.nbp.copieZz09Qa"};
  const std::vector<std::string> autres = {"Base.nbp.tmp", "Base.nbp.tmpAb3", "Autre.nbp.tmpAb3dE9", "Base.bak"};
  for (const auto& liste : {laisses, autres})
    for (const std::string& fichier : liste) EcrireFichier(FDossier.Chemin(fichier.c_str()), {1});
  const std::vector<std::string> avant = EntreesDossier(FDossier.Dossier());
  {
    TContexteNB c(kV2);
    IPtr<IResultat> erreur;
    OuvrirNB(c.Base, nom, erreur, {GOF_LectureSeule});
    EXPECT_FALSE(erreur);
    c.Base->FermerFichiers();
  }
  EXPECT_EQ(EntreesDossier(FDossier.Dossier()), avant);
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, nom, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.Base->GetModeOuvertureCourant(), GOF_LectureEcriture);
  for (const std::string& fichier : laisses)
    EXPECT_FALSE(std::filesystem::exists(FDossier.Dossier() + "/" + fichier)) << fichier;
  for (const std::string& fichier : autres)
    EXPECT_TRUE(std::filesystem::exists(FDossier.Dossier() + "/" + fichier)) << fichier;
  EXPECT_EQ(NomsClasses(c.BaseXi->FClasses), "A B");
  c.Base->FermerFichiers();
}

TEST_F(NetBaseEssai, OuvertureAvecParametresUtilisateurDeuxEvenementsQuandLeFichierExiste) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV2, {u"A"});
  {
    TContexteNB c(kV2);
    c.Base->FAvecParametresUtilisateur = true;
    c.Base->SetNomBase(nom, true);
    c.Base->FValeurUtilisateur = 77;
    c.Base->EnregistrerParametresUtilisateur(3, 42, nullptr);
    EXPECT_TRUE(std::filesystem::exists(FDossier.Dossier() + "/Base/UTILISATEURS/03_0000002A.util"));
  }
  TContexteNB c(kV2);
  c.Base->FAvecParametresUtilisateur = true;
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, nom, erreur, {}, nullptr, 42, 3);
  EXPECT_EQ(c.Base->Evenements(),
            "NomBaseChange FinLectureDonnees ChargementBaseChange FinLectureParametresUtilisateurs "
            "FinLectureParametresUtilisateurs FinLectureBase");
  EXPECT_EQ(c.Base->FValeurUtilisateurLue, 77);
  EXPECT_EQ(c.Base->FJournal, "LireParametresUtilisateur ApresParametresUtilisateur ");
  // Another user has no file: defaults, one event.
  c.Base->FermerFichiers();
  TContexteNB d(kV2);
  d.Base->FAvecParametresUtilisateur = true;
  OuvrirNB(d.Base, nom, erreur, {}, nullptr, 43, 3);
  EXPECT_EQ(d.Base->Evenements(),
            "NomBaseChange FinLectureDonnees ChargementBaseChange FinLectureParametresUtilisateurs FinLectureBase");
  EXPECT_EQ(d.Base->FJournal, "InitialiserParametresUtilisateur ApresParametresUtilisateur ");
}

TEST_F(NetBaseEssai, FichierAncienDevientVersionDuProgrammeEtListeLesAnciensFichiers) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV1, {u"A", u"B"});
  ASSERT_TRUE(std::filesystem::exists(FDossier.Dossier() + "/Base.tab"));
  TContexteNB c(kV2);
  const IPtr<TProgressionNB> progression(new TProgressionNB());
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, nom, erreur, {}, nullptr, 0, 0, progression.get());
  EXPECT_FALSE(erreur);
  EXPECT_EQ(NomsClasses(c.BaseXi->FClasses), "A B");
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(c.Base->GetVersionDonnees(), u".", 0)), "2.0.0.5");
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(c.Base->GetVersionFichierLu(), u".", 0)), "1.0.0.1");
  EXPECT_FALSE(c.Base->EstOperationEnCours(onb_ConversionDonnees));
  EXPECT_EQ(c.Base->GetDictionnaireConvertisseurs(), nullptr);
  ASSERT_NE(c.Base->GetAnciensFichiers(), nullptr);
  ASSERT_EQ(c.Base->GetAnciensFichiers()->size(), 1u);
  EXPECT_EQ(VersUtf8((*c.Base->GetAnciensFichiers())[0]), FDossier.Dossier() + "/Base.tab");
  EXPECT_EQ(c.Base->FManquants, "Base.tb2 ");
  EXPECT_EQ(VersUtf8(progression->FTitres[0]), "Conversion de la base de 1.0.0.1 en 2.0.0.5");
  // The next full write deletes the old files and writes the new ones.
  c.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.Base->GetAnciensFichiers(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(FDossier.Dossier() + "/Base.tab"));
  EXPECT_TRUE(std::filesystem::exists(FDossier.Dossier() + "/Base.tb2"));
  c.Base->FermerFichiers();
  TContexteNB d(kV2);
  OuvrirNB(d.Base, nom, erreur);
  EXPECT_EQ(NomsClasses(d.BaseXi->FClasses), "A B");
  EXPECT_EQ(d.Base->GetAnciensFichiers(), nullptr);
}

struct CasEnteteRefuse {
  const char* nom;
  std::vector<uint8_t> octets;  // empty: no file
  bool enteteInconnue;          // the version check answers 0 for a header read whole
  const char* message;
};

TEST_F(NetBaseEssai, EnteteRefuseLeveEtFerme) {
  const CasEnteteRefuse cas[] = {
      {"absent", {}, false, "Le fichier n'existe pas !"},
      {"illisible", {0x01, 0x02, 0x03}, false, "Fichier invalide"},
      {"ulterieur", {0x4E, 0x42, 0x03, 0x03, 0x00, 0x00}, false, "Lecture de base ultérieure impossible"},
      // Version 2.0.0 read whole (code 1), which the base does not claim.
      {"inconnu", {0x4E, 0x42, 0x03, 0x02, 0x00, 0x00}, true, "Fichier invalide"},
  };
  for (const auto& c : cas) {
    const Chaine nom = FDossier.Chemin((std::string(c.nom) + ".nbp").c_str());
    if (!c.octets.empty()) EcrireFichier(nom, c.octets);
    TContexteNB contexte(kV2);
    contexte.Base->FEnteteInconnue = c.enteteInconnue;
    IPtr<IResultat> erreur;
    try {
      contexte.Base->Ouvrir(nom, {}, erreur, nullptr, 0, 0, nullptr);
      ADD_FAILURE() << c.nom;
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(VersUtf8(e.Message()), c.message) << c.nom;
    }
    EXPECT_FALSE(contexte.Base->EstChargee()) << c.nom;
    EXPECT_TRUE(contexte.Base->GetNomBase().empty()) << c.nom;
  }
}

TEST_F(NetBaseEssai, UneVerificationPositiveLaisseToutEntete) {
  const Chaine illisible = FDossier.Chemin("illisible.nbp");
  EcrireFichier(illisible, {0x01, 0x02, 0x03});
  TContexteNB contexte(kV2);
  contexte.Base->FEnteteToleree = true;
  IPtr<IResultat> erreur;
  // The header's code no longer stops the opening: the read itself fails.
  try {
    contexte.Base->Ouvrir(illisible, {}, erreur, nullptr, 0, 0, nullptr);
    ADD_FAILURE() << "fichier illisible ouvert";
  } catch (const EExceptionNet& e) {
    EXPECT_NE(VersUtf8(e.Message()), "Fichier invalide");
    EXPECT_NE(dynamic_cast<const EExceptionAbandonLecture*>(&e), nullptr);
  }
  // A later version is still refused.
  const Chaine ulterieur = FDossier.Chemin("ulterieur.nbp");
  EcrireFichier(ulterieur, {0x4E, 0x42, 0x03, 0x03, 0x00, 0x00});
  TContexteNB autre(kV2);
  autre.Base->FEnteteToleree = true;
  try {
    autre.Base->Ouvrir(ulterieur, {}, erreur, nullptr, 0, 0, nullptr);
    ADD_FAILURE() << "version ultérieure ouverte";
  } catch (const EExceptionNet& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Lecture de base ultérieure impossible");
  }
}

TEST_F(NetBaseEssai, VerrouillageModesDeSecoursEtGestionnaire) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV2, {u"A"});
  TContexteNB b(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(b.Base, nom, erreur, {GOF_LectureEcriture});
  // Another base cannot write beside it; it reads, letting others write.
  TContexteNB c(kV2);
  const IPtr<TGestionnaireVerrouillageNB> gestionnaire(new TGestionnaireVerrouillageNB());
  OuvrirNB(c.Base, nom, erreur, {GOF_LectureEcriture, GOF_LectureSeule}, gestionnaire.get());
  EXPECT_EQ(gestionnaire->FJournal, "Traiter(2,1,2) Ouverture(1) ");
  EXPECT_EQ(c.Base->GetModeOuvertureCourant(), GOF_LectureSeule);
  EXPECT_EQ(NomsClasses(c.BaseXi->FClasses), "A");
  // Without any mode that works, every file stays closed and the read
  // fails with the files not locked.
  TContexteNB d(kV2);
  const IPtr<TGestionnaireVerrouillageNB> gestionnaireD(new TGestionnaireVerrouillageNB());
  d.Base->SetGestionResultatVerrouillage(IPtr<IGestionResultatVerrouillageFichier>(gestionnaireD.get()));
  try {
    d.Base->Ouvrir(nom, {GOF_LectureEcriture, GOF_LectureSeuleExclusive}, erreur, nullptr, 0, 0, nullptr);
    ADD_FAILURE();
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.GetCause(), TypeCauseAbandonLecture::ErreurInconnue);
    Chaine texte;
    I_Resultat::MessageComplet(const_cast<EExceptionAbandonLecture&>(e).GetResultat(), false, u"|", texte);
    EXPECT_EQ(VersUtf8(texte), "Erreur lecture base|Fichier " + FDossier.Dossier() + "/Base.nbp non verrouillé");
  }
  EXPECT_EQ(gestionnaireD->FJournal, "Traiter(2,4,2) Traiter(4,0,2) ");
  EXPECT_EQ(d.Base->GetFichier(0)->GetFichierReseau(), nullptr);
}

// ---------------------------------------------------------------- Read failures

struct CasEchecLecture {
  const char* nom;
  std::function<void(TNetBaseNB&)> preparer;
  TypeCauseAbandonLecture cause;
  const char* message;
  const char* arbre;
  const char* titre;
  bool texteDemande;
};

TEST_F(NetBaseEssai, LectureEchoueeToujoursAbandonLectureAvecLesErreurs) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV2, {u"A"});
  const CasEchecLecture cas[] = {
      {"exception ordinaire",
       [](TNetBaseNB& ABase) { ABase.FAvantLecture = [] { throw EInvalidOperation(u"panne"); }; },
       TypeCauseAbandonLecture::ErreurInconnue, "Erreur lecture base", "Erreur lecture base|panne", "", false},
      {"exception du reseau",
       [](TNetBaseNB& ABase) {
         ABase.FApresLecture = [] {
           throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(u"fichier abîmé")));
         };
       },
       TypeCauseAbandonLecture::ErreurInconnue, "Erreur lecture base", "Erreur lecture base|fichier abîmé", "",
       false},
      {"erreur d'une etape puis abandon",
       [](TNetBaseNB& ABase) {
         ABase.FErreurAvantLecture = true;
         ABase.FApresLecture = [] {
           throw EExceptionAbandonLecture(TypeCauseAbandonLecture::VersionTropAncienne,
                                          IPtr<IResultat>(new TErreur(u"trop ancienne")));
         };
       },
       TypeCauseAbandonLecture::VersionTropAncienne, "message propre", "Erreur lecture base|avant|trop ancienne",
       "titre propre", true},
      {"abandon silencieux",
       [](TNetBaseNB& ABase) {
         ABase.FApresLecture = [] {
           throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux,
                                          IPtr<IResultat>(new TErreur(u"silence")));
         };
       },
       TypeCauseAbandonLecture::ResterSilencieux, "silence", "Erreur lecture base|silence", "", false},
  };
  for (const auto& c : cas) {
    TContexteNB contexte(kV2);
    c.preparer(*contexte.Base);
    IPtr<IResultat> erreur;
    try {
      contexte.Base->Ouvrir(nom, {}, erreur, nullptr, 0, 0, nullptr);
      ADD_FAILURE() << c.nom;
    } catch (EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.GetCause(), c.cause) << c.nom;
      EXPECT_EQ(VersUtf8(e.Message()), c.message) << c.nom;
      EXPECT_EQ(VersUtf8(e.GetTitre()), c.titre) << c.nom;
      Chaine texte;
      I_Resultat::MessageComplet(e.GetResultat(), false, u"|", texte);
      EXPECT_EQ(VersUtf8(texte), c.arbre) << c.nom;
    }
    EXPECT_FALSE(contexte.Base->EstOperationEnCours(onb_Lecture)) << c.nom;
    EXPECT_FALSE(contexte.Base->EstChargee()) << c.nom;
    EXPECT_EQ(contexte.Base->FTexteErreurDemande, c.texteDemande) << c.nom;
    EXPECT_EQ(contexte.FNotifications.find("AvantFermeture"), std::string("AvantOuverture(0) ").size()) << c.nom;
  }
}

TEST_F(NetBaseEssai, CommandesSurConversionDemandentLeCompactage) {
  const Chaine nom = FDossier.Chemin("Base.nbp");
  CreerBaseSurDisque(nom, kV1, {u"A"});
  const std::vector<uint8_t> propre = LireFichier(nom);
  {
    TContexteNB a(kV1);
    IPtr<IResultat> erreur;
    OuvrirNB(a.Base, nom, erreur);
    auto* param = static_cast<TDonneeEssai*>(a.Base->GetNetDonneeParNom(u"PARAM"));
    const std::unique_ptr<TCommandeEssai> commande(new TCommandeEssai(param, 5));
    a.Base->GetFichierParametres()->EcrireCommandes({commande.get()}, erreur);
    ASSERT_FALSE(erreur);
  }
  // Without a compaction service the read is given up.
  {
    TContexteNB b(kV2);
    IPtr<IResultat> erreur;
    EXPECT_THROW(b.Base->Ouvrir(nom, {}, erreur, nullptr, 0, 0, nullptr), EExceptionAbandonLecture);
    EXPECT_FALSE(b.Base->EstChargee());
  }
  // A service that cannot convert: the same.
  {
    TContexteNB b(kV2);
    const IPtr<TCompactageNB> compactage(new TCompactageNB(propre, false));
    b.Base->SetCompactage(IPtr<ICompactageNetBase>(compactage.get()));
    IPtr<IResultat> erreur;
    try {
      b.Base->Ouvrir(nom, {}, erreur, nullptr, 0, 0, nullptr);
      ADD_FAILURE();
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.GetCause(), TypeCauseAbandonLecture::ErreurInconnue);
    }
    EXPECT_EQ(compactage->FJournal, "Base.nbp,0,1.0.0.1 ");
  }
  // A service that rewrites the file: the opening starts again and succeeds.
  TContexteNB b(kV2);
  const IPtr<TCompactageNB> compactage(new TCompactageNB(propre, true));
  b.Base->SetCompactage(IPtr<ICompactageNetBase>(compactage.get()));
  IPtr<IResultat> erreur;
  OuvrirNB(b.Base, nom, erreur);
  EXPECT_EQ(compactage->FJournal, "Base.nbp,0,1.0.0.1 ");
  EXPECT_TRUE(b.Base->EstChargee());
  EXPECT_EQ(NomsClasses(b.BaseXi->FClasses), "A");
}

// ---------------------------------------------------------------- Creating, closing

TEST_F(NetBaseEssai, CreationFermetureEtDestruction) {
  const Chaine nom = FDossier.Chemin("Neuve.nbp");
  TEcouteurNB ecouteur;
  {
    TContexteNB c(kV2);
    c.Base->EvenementNetBase().Add(TEvenementNetBase(&ecouteur, &TEcouteurNB::Sur));
    IPtr<IResultat> erreur;
    bool initialise = false;
    c.Base->FInitialiseur = [&](TNetBase* ABase) { initialise = ABase == c.Base; };
    const IPtr<TProgressionNB> progression(new TProgressionNB());
    c.Base->CreerBase(nom, {}, erreur, nullptr, 0, 0, progression.get(),
                      TInitialiseurNetBase(c.Base, &TNetBaseNB::Initialiser));
    EXPECT_FALSE(erreur);
    ASSERT_EQ(progression->FTitres.size(), 4u);
    EXPECT_EQ(VersUtf8(progression->FTitres[0]), "Création de la base " + FDossier.Dossier() + "/Neuve.nbp");
    EXPECT_EQ(VersUtf8(progression->FTitres[1]), "Enregistrement base en cours");
    EXPECT_EQ(VersUtf8(progression->FTitres[2]), "Lecture de la base " + FDossier.Dossier() + "/Neuve.nbp");
    EXPECT_EQ(VersUtf8(progression->FTitres[3]), "Enregistrement base en cours");
    EXPECT_TRUE(initialise);
    EXPECT_EQ(ecouteur.FJournal,
              "NomBaseChange FinLectureDonnees ChargementBaseChange FinLectureBase FinLectureParametresUtilisateurs ");
    EXPECT_EQ(c.Base->GetProduit(), PMK_CSTEST);
    EXPECT_EQ(c.Base->GetIdentifiant().size(), 38u);
    EXPECT_TRUE(std::filesystem::exists(FDossier.Dossier() + "/Neuve.nbp"));
    EXPECT_TRUE(std::filesystem::exists(FDossier.Dossier() + "/Neuve.tb2"));
    EXPECT_EQ(ObjRegistre::LireBaseMemorisee(1), nom);
    ecouteur.FJournal.clear();
    c.Base->Fermer();
    EXPECT_EQ(ecouteur.FJournal, "ChargementBaseChange NomBaseChange ");
    EXPECT_FALSE(c.Base->EstChargee());
    EXPECT_NE(c.FNotifications.find("AvantFermeture(0) ApresFermeture(0) "), std::string::npos);
    ecouteur.FJournal.clear();
  }
  EXPECT_EQ(ecouteur.FJournal, "DestructionBase ");
}

// ---------------------------------------------------------------- Texts

TEST(NetBaseTextes, CausesAbandonLecture) {
  const std::pair<TypeCauseAbandonLecture, const char*> cas[] = {
      {TypeCauseAbandonLecture::VersionUlterieure,
       "Cette base est illisible car enregistrée avec une version ultérieure !"},
      {TypeCauseAbandonLecture::CommandeSurConversion,
       "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version de "
       "%s pour pouvoir l'ouvrir dans %s."},
      {TypeCauseAbandonLecture::VersionTropAncienne, "Votre installation ne vous permet pas de lire cette base !"},
      {TypeCauseAbandonLecture::ErreurInconnue, "Votre installation ne vous permet pas de lire cette base !"},
  };
  for (const auto& [cause, texte] : cas) {
    Chaine resultat;
    TNetBase::TexteCauseAbandonLecture(cause, resultat);
    EXPECT_EQ(VersUtf8(resultat), texte);
  }
}

TEST_F(NetBaseEssai, DerniereBasesVingtSansDoublonSansCasse) {
  TContexteNB c(kV2);
  for (int i = 1; i <= 21; ++i) {
    c.Base->SetNomBase(FDossier.Chemin(("B" + std::to_string(i) + ".nbp").c_str()), true);
    c.Base->MemoriserBase();
  }
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(1))), "B21.nbp");
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(20))), "B2.nbp");
  // The same path in other letters moves to the top; the others close up.
  c.Base->SetNomBase(FDossier.Chemin("b10.NBP"), true);
  c.Base->MemoriserBase();
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(1))), "b10.NBP");
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(2))), "B21.nbp");
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(12))), "B11.nbp");
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(13))), "B9.nbp");
  EXPECT_EQ(VersUtf8(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(20))), "B2.nbp");
  int trouves = 0;
  for (int i = 1; i <= 20; ++i)
    if (SameText(NetBaseChemins::NomFichier(ObjRegistre::LireBaseMemorisee(i)), u"B10.nbp")) ++trouves;
  EXPECT_EQ(trouves, 1);
}

TEST_F(NetBaseEssai, ProxiesEtVerificateur) {
  TContexteNB c(kV2);
  auto* locaux = new TListeProxiesServicesInvocables();
  c.Base->SetProxiesLocaux(locaux);
  EXPECT_EQ(c.BaseXi->Services(), locaux);
  auto* clients = new TListeProxiesServicesInvocables();
  c.Base->SetProxiesClients(clients);
  EXPECT_EQ(c.BaseXi->Services(), clients);
  c.Base->SetProxiesClients(nullptr);
  EXPECT_EQ(c.BaseXi->Services(), locaux);
  // A copy installs nothing.
  const std::unique_ptr<TNetBase> copie(c.Base->CreerCopie());
  copie->SetProxiesLocaux(new TListeProxiesServicesInvocables());
  EXPECT_EQ(c.BaseXi->Services(), locaux);
  auto* verificateur = new TVerificateurNB();
  c.Base->SetVerificateur(verificateur);
  EXPECT_EQ(c.Base->GetVerificateur().get(), static_cast<IVerifiable*>(verificateur));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(IPtr<IInterface>(verificateur->CommeInterface())));
  c.Base->SetVerificateur(nullptr);
  EXPECT_FALSE(c.Base->GetVerificateur());
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(IPtr<IInterface>(c.Instanciateur.get())));
}

}  // namespace

}  // namespace NetBaseTest
