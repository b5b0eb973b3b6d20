// The persistent base's writes: full write, saving under another name,
// copies with their companion files, deletion, user parameters, the
// agglomerated stream and the network-processing brackets, in a temporary
// folder (the files of a test base are described in NetBaseTest.cpp).
#include <gtest/gtest.h>

#include <filesystem>

#include "datacore/NetNotifiantReseau.h"
#include "datacore/tests/NetBaseEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ObjRegistre.h"
#include "platform/Encodage.h"

namespace NetBaseEnregistrementTest {

namespace {

using namespace Type_ProduitMorvaneKelsa;

class NetBaseEnregistrementEssai : public ::testing::Test {
 protected:
  // The base "Base.nbp" holding the classes A and B, open in a context.
  void SetUp() override {
    FNom = FDossier.Chemin("Base.nbp");
    CreerBaseSurDisque(FNom, kV2, {u"A", u"B"});
  }
  bool Existe(const char* ANom) const { return std::filesystem::exists(FDossier.Dossier() + "/" + ANom); }
  void Creer(const char* ANom, uint8_t AOctet = 1) {
    std::filesystem::create_directories(std::filesystem::path(FDossier.Dossier() + "/" + ANom).parent_path());
    EcrireFichier(FDossier.Chemin(ANom), {AOctet});
  }
  // The classes of the base ANom, read by a base of its own.
  std::string ClassesDe(const char* ANom) {
    TContexteNB c(kV2);
    IPtr<IResultat> erreur;
    OuvrirNB(c.Base, FDossier.Chemin(ANom), erreur, {GOF_LectureSeule});
    return NomsClasses(c.BaseXi->FClasses);
  }

  TDossierEssai FDossier;
  TRegistreEssai FRegistre;
  const TypeVersion kV2 = CreerVersion({2, 0, 0, 5});
  Chaine FNom;
};

TEST_F(NetBaseEnregistrementEssai, EcritureCompleteProgressionSessionEtObservateur) {
  TContexteNB c(kV2, 0, ClasseSessionDeTravail<TSessionSuivieNB>());
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  TypeClasseT classe{0, u"C", 3};
  c.BaseXi->FClasses->Creer(classe);
  EXPECT_TRUE(c.Base->SessionModifiee());
  const IPtr<TObservateurNB> observateur(new TObservateurNB());
  c.Base->SetObservateurModification(IPtr<IObservateurModificationBase>(observateur.get()));
  c.Base->SetModeClientServeur(true);
  const IPtr<TProgressionNB> progression(new TProgressionNB());
  c.Base->Enregistrer(0, 0, erreur, nullptr, 0, progression.get());
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(c.Base->SessionModifiee());
  EXPECT_EQ(observateur->FNombre, 2);
  EXPECT_EQ(VersUtf8(progression->FTitres.at(0)), "Enregistrement base en cours");
  EXPECT_EQ(progression->FTotal, 3);
  EXPECT_GE(progression->FAvances, 2);
  EXPECT_FALSE(c.Base->EstOperationEnCours(onb_Ecriture));
  // Operation 17: the session is not told.
  c.BaseXi->FClasses->Creer(classe = {0, u"D", 4});
  c.Base->DebuterOperation(onb_EcritureSansSession);
  c.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  EXPECT_TRUE(c.Base->SessionModifiee());
  c.Base->FermerFichiers();
  EXPECT_EQ(ClassesDe("Base.nbp"), "A B C D");
}

TEST_F(NetBaseEnregistrementEssai, CopieSurLeCheminDeLaBaseRefuseeSansRienEcrire) {
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  const std::vector<uint8_t> avant = LireFichier(FNom);
  TypeClasseT classe{0, u"C", 3};
  c.BaseXi->FClasses->Creer(classe);
  c.Base->EnregistrerUneCopieSous(FNom, {}, erreur, true, false, false);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(ArbreNB(erreur), "Appel EnregistrerUneCopieSous avec même fichier que la base source");
  EXPECT_EQ(LireFichier(FNom), avant);
  EXPECT_TRUE(c.Base->EstOuverte());
}

TEST_F(NetBaseEnregistrementEssai, CopieAvecFichiersAnnexesSaufExtensionsExclues) {
  Creer("Base.bak");
  Creer("Base.txt", 7);
  Creer("Base/UTILISATEURS/03_0000002A.util", 9);
  Creer("Basee.txt");
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  c.Base->EnregistrerUneCopieSous(FDossier.Chemin("Copie.nbp"), TNetBase::GetExtensionsExclues(), erreur, true, true,
                                  true);
  EXPECT_FALSE(erreur) << ArbreNB(erreur);
  EXPECT_TRUE(Existe("Copie.nbp"));
  EXPECT_TRUE(Existe("Copie.tb2"));
  EXPECT_TRUE(Existe("Copie.txt"));
  EXPECT_FALSE(Existe("Copie.bak"));
  EXPECT_FALSE(Existe("Copiee.txt"));
  EXPECT_EQ(LireFichier(FDossier.Chemin("Copie/UTILISATEURS/03_0000002A.util")), std::vector<uint8_t>{9});
  // The base itself is still the one open.
  EXPECT_EQ(c.Base->GetNomBase(), FNom);
  EXPECT_EQ(ClassesDe("Copie.nbp"), "A B");
  // The simple form copies no companion file.
  c.Base->EnregistrerUneCopieSousSimple(FDossier.Chemin("Simple.nbp"), false, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(Existe("Simple.nbp"));
  EXPECT_FALSE(Existe("Simple.txt"));
}

TEST_F(NetBaseEnregistrementEssai, EnregistrerSousChoixImposes) {
  Creer("Base.bak");
  Creer("Base.txt", 7);
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  c.Base->NouvelIdentifiant();
  const Chaine identifiant = c.Base->GetIdentifiant();
  TInfosFichierEnregistrerSous choix;
  choix.InitChoixImpose(FDossier.Chemin("Neuf.nbp"), false);
  c.Base->EnregistrerSous({}, nullptr, erreur, nullptr, &choix, false, true, TNetBase::GetExtensionsExclues(), 0, 0);
  EXPECT_FALSE(erreur) << ArbreNB(erreur);
  EXPECT_NE(c.Base->GetIdentifiant(), identifiant);
  EXPECT_EQ(c.Base->GetNomBase(), FDossier.Chemin("Neuf.nbp"));
  EXPECT_EQ(c.Base->GetFichier(1)->GetNomComplet(), FDossier.Chemin("Neuf.tb2"));
  EXPECT_TRUE(c.Base->EstOuverte());
  EXPECT_EQ(c.Base->FAncienNom, FNom);
  EXPECT_EQ(c.Base->FDemandesNom, 0);
  EXPECT_TRUE(Existe("Neuf.txt"));
  EXPECT_FALSE(Existe("Neuf.bak"));
  EXPECT_TRUE(Existe("Base.nbp"));
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(1), FDossier.Chemin("Neuf.nbp"));
  EXPECT_NE(c.Base->Evenements().rfind("NomBaseChange"), 0u);
  EXPECT_FALSE(c.Base->EstOperationEnCours(onb_EnregistrementSous));
  // The new files are the base's: a second base cannot write beside them.
  TContexteNB d(kV2);
  const IPtr<TGestionnaireVerrouillageNB> gestionnaire(new TGestionnaireVerrouillageNB());
  d.Base->SetGestionResultatVerrouillage(IPtr<IGestionResultatVerrouillageFichier>(gestionnaire.get()));
  EXPECT_THROW(d.Base->Ouvrir(FDossier.Chemin("Neuf.nbp"), {}, erreur, nullptr, 0, 0, nullptr),
               EExceptionAbandonLecture);
}

TEST_F(NetBaseEnregistrementEssai, EnregistrerSousChoixImposesVerrouillageEchoueSansDemander) {
  // Another base holds "Bloque" for itself.
  CreerBaseSurDisque(FDossier.Chemin("Bloque.nbp"), kV2, {u"Z"});
  TContexteNB autre(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(autre.Base, FDossier.Chemin("Bloque.nbp"), erreur, {GOF_LectureEcritureExclusive});
  TContexteNB c(kV2);
  OuvrirNB(c.Base, FNom, erreur);
  TInfosFichierEnregistrerSous choix;
  choix.InitChoixImpose(FDossier.Chemin("Bloque.nbp"), false);
  try {
    c.Base->EnregistrerSous({}, nullptr, erreur, nullptr, &choix, false, false, {}, 0, 0);
    ADD_FAILURE();
  } catch (EExceptionVerrouillageFichier& e) {
    EXPECT_EQ(ArbreNB(e.GetResultat()).find("Impossible de verrouiller les fichiers de la base " +
                                            VersUtf8(FDossier.Chemin("Bloque.nbp"))),
              0u);
  }
  EXPECT_EQ(c.Base->FDemandesNom, 0);
  EXPECT_EQ(c.Base->GetNomBase(), FNom);
  EXPECT_TRUE(c.Base->EstOuverte());
  autre.Base->FermerFichiers();
  EXPECT_EQ(ClassesDe("Bloque.nbp"), "Z");
}

TEST_F(NetBaseEnregistrementEssai, EnregistrerSousChoixUtilisateur) {
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  // Abandoned by the user: the base is untouched.
  EXPECT_THROW(c.Base->EnregistrerSous({}, nullptr, erreur, nullptr, nullptr, false, false, {}, 0, 0),
               EExceptionAbandonUtilisateur);
  EXPECT_EQ(c.Base->GetNomBase(), FNom);
  EXPECT_TRUE(c.Base->EstOuverte());
  // A name whose files cannot be locked is asked again.
  CreerBaseSurDisque(FDossier.Chemin("Bloque.nbp"), kV2, {u"Z"});
  TContexteNB autre(kV2);
  OuvrirNB(autre.Base, FDossier.Chemin("Bloque.nbp"), erreur, {GOF_LectureEcritureExclusive});
  c.Base->FNomsProposes = {FDossier.Chemin("Bloque.nbp"), FDossier.Chemin("Libre.nbp")};
  TInfosFichierEnregistrerSous choix;
  choix.InitChoixUtilisateur(DepuisUtf8(FDossier.Dossier()));
  c.Base->EnregistrerSous({}, nullptr, erreur, nullptr, &choix, false, false, {}, 0, 0);
  EXPECT_EQ(c.Base->FDemandesNom, 2);
  EXPECT_EQ(c.Base->GetNomBase(), FDossier.Chemin("Libre.nbp"));
  c.Base->FermerFichiers();
  EXPECT_EQ(ClassesDe("Libre.nbp"), "A B");
}

TEST_F(NetBaseEnregistrementEssai, SuppressionDesFichiersEtDuDossierUtilisateurs) {
  Creer("Base/UTILISATEURS/03_0000002A.util");
  Creer("Base.txt");
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  c.Base->FermerFichiers();
  EXPECT_TRUE(c.Base->SupprimerFichiers());
  EXPECT_FALSE(Existe("Base.nbp"));
  EXPECT_FALSE(Existe("Base.tb2"));
  EXPECT_FALSE(Existe("Base/UTILISATEURS/03_0000002A.util"));
  EXPECT_TRUE(Existe("Base.txt"));
  EXPECT_EQ(c.Base->NbFichiersAbsents(), 2);
}

TEST_F(NetBaseEnregistrementEssai, CopieDesFichiersAnnexesVersUnNouveauNom) {
  Creer("Base.txt", 7);
  Creer("Base/UTILISATEURS/01_00000001.imp", 8);
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  const std::vector<Chaine> annexes = c.Base->ListerFichiersAnnexes(FNom, {u".TXT"}, {}, true, false);
  ASSERT_EQ(annexes.size(), 2u);
  c.Base->CopierFichiersBase(FNom, FDossier.Chemin("Autre.nbp"), erreur, true, annexes, true);
  EXPECT_FALSE(erreur) << ArbreNB(erreur);
  EXPECT_TRUE(Existe("Autre.nbp"));
  EXPECT_TRUE(Existe("Autre.tb2"));
  EXPECT_EQ(LireFichier(FDossier.Chemin("Autre.txt")), std::vector<uint8_t>{7});
  EXPECT_EQ(LireFichier(FDossier.Chemin("Autre/UTILISATEURS/01_00000001.imp")), std::vector<uint8_t>{8});
  // A destination that cannot be written stops with the copy's error.
  std::filesystem::create_directories(FDossier.Dossier() + "/Troisieme.txt");
  c.Base->CopierFichiersBase(FNom, FDossier.Chemin("Troisieme.nbp"), erreur, true, {FDossier.Chemin("Base.txt")},
                             false);
  EXPECT_EQ(ArbreNB(erreur), "Erreur de copie du fichier " + FDossier.Dossier() + "/Base.txt en " +
                                 FDossier.Dossier() + "/Troisieme.txt");
}

TEST_F(NetBaseEnregistrementEssai, CopieDesFichiersParFluxOuParFichier) {
  for (const TypeModeOuvertureFichier mode : {GOF_LectureEcritureExclusive, GOF_LectureEcriture}) {
    TContexteNB c(kV2);
    IPtr<IResultat> erreur;
    OuvrirNB(c.Base, FNom, erreur, {mode});
    std::filesystem::remove(FDossier.Dossier() + "/Copie.nbp");
    std::filesystem::remove(FDossier.Dossier() + "/Copie.tb2");
    c.Base->CopierFichiers(FDossier.Chemin("Copie.nbp"), erreur);
    EXPECT_FALSE(erreur) << ArbreNB(erreur) << " mode " << mode;
    EXPECT_EQ(LireFichier(FDossier.Chemin("Copie.nbp")), LireFichier(FNom)) << mode;
    EXPECT_EQ(LireFichier(FDossier.Chemin("Copie.tb2")), LireFichier(FDossier.Chemin("Base.tb2"))) << mode;
  }
}

TEST_F(NetBaseEnregistrementEssai, ParametresUtilisateurFichierEtFlux) {
  TContexteNB c(kV2);
  c.Base->SetNomBase(FNom, true);
  Chaine chemin;
  c.Base->GetFichierParametresUtilisateur(3, 42, chemin);
  EXPECT_EQ(VersUtf8(chemin), FDossier.Dossier() + "/Base/UTILISATEURS/03_0000002A.util");
  c.Base->GetFichierParametresImpression(3, 42, chemin);
  EXPECT_EQ(VersUtf8(chemin), FDossier.Dossier() + "/Base/UTILISATEURS/03_0000002A.imp");
  c.Base->FValeurUtilisateur = 12;
  const IPtr<TProgressionNB> progression(new TProgressionNB());
  c.Base->EnregistrerParametresUtilisateur(3, 42, progression.get());
  c.Base->ChargerParametresUtilisateur(3, 42, progression.get());
  ASSERT_EQ(progression->FTitres.size(), 2u);
  EXPECT_EQ(VersUtf8(progression->FTitres[0]), "Enregistrement des paramètres utilisateurs");
  EXPECT_EQ(VersUtf8(progression->FTitres[1]), "Chargement des paramètres utilisateur");
  EXPECT_EQ(c.Base->FValeurUtilisateurLue, 12);
  EXPECT_EQ(c.Base->Evenements(),
            "NomBaseChange FinLectureParametresUtilisateurs FinLectureParametresUtilisateurs");

  struct Cas {
    const char* nom;
    std::vector<uint8_t> flux;
    const char* journal;
    const char* erreur;
  };
  const Cas cas[] = {
      {"bloc vide", {0, 0, 0, 0}, "InitialiserParametresUtilisateur ApresParametresUtilisateur ", ""},
      {"bloc", {4, 0, 0, 0, 5, 0, 0, 0}, "LireParametresUtilisateur ApresParametresUtilisateur ", ""},
      {"bloc tronque", {9, 0, 0, 0, 5},
       "InitialiserParametresUtilisateur ApresParametresUtilisateur ",
       "TNetBase.LireInfosUtilisateurDansStream|Exception (Erreur de lecture du flux) en lisant le flux des "
       "paramètres utilisateurs."},
      {"parametres illisibles", {2, 0, 0, 0, 5, 0},
       "LireParametresUtilisateur InitialiserParametresUtilisateur ApresParametresUtilisateur ",
       "TNetBase.LireInfosUtilisateurDansStream|Exception (Erreur de lecture du flux) en lisant les paramètres "
       "utilisateurs."},
  };
  for (const auto& cs : cas) {
    c.Base->FJournal.clear();
    TBytesStream flux(cs.flux);
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    IPtr<IResultat> erreur;
    c.Base->LireInfosUtilisateurDansStream(&formatter, nullptr, erreur);
    EXPECT_EQ(c.Base->FJournal, cs.journal) << cs.nom;
    EXPECT_EQ(ArbreNB(erreur), cs.erreur) << cs.nom;
  }
  EXPECT_EQ(c.Base->FValeurUtilisateurLue, 5);
}

TEST_F(NetBaseEnregistrementEssai, FluxAgglomereEcritPuisRelu) {
  TBytesStream flux;
  {
    TContexteNB a(kV2);
    IPtr<IResultat> erreur;
    OuvrirNB(a.Base, FNom, erreur);
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    a.Base->EcrireDansFluxAgglomere(&formatter, true);
  }
  EXPECT_EQ(flux.GetSize(), 4 + static_cast<int64_t>(LireFichier(FNom).size()) + 4 +
                                static_cast<int64_t>(LireFichier(FDossier.Chemin("Base.tb2")).size()));
  // A base that holds an older version's registrations reads it all the
  // same: the version written in the stream rebuilds them during the read.
  for (const TypeVersion& versionAvant : {TypeVersion(), CreerVersion({1, 0, 0})}) {
    TContexteNB b(kV2);
    if (versionAvant.Numeros.Length() > 0) b.Base->SetVersionDonnees(versionAvant, true);
    flux.SetPosition(0);
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    IPtr<IResultat> erreur;
    b.Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    EXPECT_FALSE(erreur) << ArbreNB(erreur);
    EXPECT_EQ(NomsClasses(b.BaseXi->FClasses), "A B");
    EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(b.Base->GetVersionDonnees(), u".", 0)), "2.0.0.5");
    EXPECT_EQ(b.Instanciateur->FJournal, "ApresLecture ");
    EXPECT_EQ(b.Base->Evenements(), "FinLectureDonnees ChargementBaseChange FinLectureBase");
    EXPECT_FALSE(b.Base->EstOperationEnCours(onb_LectureFluxAgglomere));
    EXPECT_EQ(b.Base->NbFichiers(), 2);
    EXPECT_EQ(b.Base->GetFichier(1)->GetFichierReseau(), nullptr);
  }
  // A stream cut short: the read is given up.
  const std::vector<uint8_t> octets = flux.Octets();
  TBytesStream court(std::vector<uint8_t>(octets.begin(), octets.begin() + 10));
  TContexteNB b(kV2);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &court, false, nullptr);
  IPtr<IResultat> erreur;
  EXPECT_THROW(b.Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur), EExceptionAbandonLecture);
  EXPECT_FALSE(b.Base->EstOperationEnCours(onb_LectureFluxAgglomere));
}

TEST_F(NetBaseEnregistrementEssai, FluxAgglomereExigeDesFichiersOuverts) {
  TContexteNB a(kV2);
  a.Base->SetVersionDonnees(kV2, true);
  TBytesStream flux;
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_THROW(a.Base->EcrireDansFluxAgglomere(&formatter, true), EExceptionEcritureFichier);
}

TEST_F(NetBaseEnregistrementEssai, TraitementReseauEtFlushDesCommandes) {
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  c.Base->CreerNotifiantReseau(10, 3, 1);
  ASSERT_NE(c.Base->GetNotifiantReseau(), nullptr);
  EXPECT_EQ(c.Base->GetNotifiantReseau()->Seuil(), 10);
  EXPECT_TRUE(c.Base->CommencerTraitementReseau());
  EXPECT_FALSE(c.Base->CommencerTraitementReseau());
  EXPECT_TRUE(c.Base->GetNotifiantReseau()->TraitementReseauEnCours());
  auto* param = static_cast<TDonneeEssai*>(c.Base->GetNetDonneeParNom(u"PARAM"));
  const std::unique_ptr<TCommandeEssai> commande(new TCommandeEssai(param, 5));
  c.Base->GetFichierParametres()->EcrireCommandes({commande.get()}, erreur);
  ASSERT_FALSE(erreur);
  EXPECT_TRUE(c.Base->GetFichierParametres()->GetCommandesAjoutees());
  c.Base->TerminerTraitementReseau();
  EXPECT_FALSE(c.Base->GetFichierParametres()->GetCommandesAjoutees());
  EXPECT_FALSE(c.Base->GetNotifiantReseau()->TraitementReseauEnCours());
  EXPECT_TRUE(c.Base->CommencerTraitementReseau());
  c.Base->TerminerTraitementReseau();
}

TEST_F(NetBaseEnregistrementEssai, CopieDeLaBase) {
  TContexteNB c(kV2);
  IPtr<IResultat> erreur;
  OuvrirNB(c.Base, FNom, erreur);
  c.Base->NouvelIdentifiant();
  const std::unique_ptr<TNetBase> copie(c.Base->CreerCopie());
  EXPECT_TRUE(copie->EstOperationEnCours(onb_BaseCopie));
  EXPECT_EQ(copie->GetBaseSource(), c.Base);
  EXPECT_EQ(copie->GetIdentifiant(), c.Base->GetIdentifiant());
  EXPECT_EQ(copie->GetProduit(), c.Base->GetProduit());
  EXPECT_EQ(copie->NbFichiers(), 2);
  EXPECT_EQ(copie->GetBaseXi(), c.BaseXi);
  // The tables keep the base's stored tables as their delegates.
  IPtr<IPersistanceXi> delegue;
  c.BaseXi->FClasses->GetGestionnaireModifications(delegue);
  EXPECT_EQ(delegue.get(), static_cast<IPersistanceXi*>(c.Base->GetNetXi(0)));
  c.BaseXi->FAutres->GetGestionnaireModifications(delegue);
  Chaine nom;
  delegue->GetNom(nom);
  EXPECT_EQ(VersUtf8(nom), "TXiClasseNB_tmp");
}

}  // namespace

}  // namespace NetBaseEnregistrementTest
