#include "datacore/NetFichier.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/NetBase.h"
#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/FluxFichierPartage.h"
#include "platform/tests/PanneEcritureEssai.h"

namespace NetFichierTest {

namespace {

Chaine Message(const IPtr<IResultat>& AResultat) { return AResultat ? AResultat->GetMessage() : Chaine(u"<nil>"); }

// "parent > enfant > ..." down the first child of each level.
Chaine Chaine1(const IPtr<IResultat>& AResultat) {
  Chaine texte = Message(AResultat);
  IPtr<IResultat> courant = AResultat;
  while (courant && courant->NombreResultats() > 0) {
    courant = courant->GetResultats()[0];
    texte += u" > " + Message(courant);
  }
  return texte;
}

// A file without base, with the test formatter registry, on a path of a
// temporary folder.
struct FichierEssai {
  explicit FichierEssai(const TDossierEssai& ADossier, bool AAvecEcriture = true, const char* ANom = "base.tst")
      : Liste(new TListeNetFormatterClassEssai(AAvecEcriture)),
        Fichier(std::make_unique<TNetFichier>(nullptr, ClasseFormatter<TBinaryFormatter>(), u".tst")) {
    Fichier->SetListeNetFormatterClass(Liste.get());
    IPtr<IResultat> erreur;
    Fichier->SetNomFichier(ADossier.Chemin(ANom), false, erreur);
  }
  IPtr<IListeNetFormatterClass> Liste;
  std::unique_ptr<TNetFichier> Fichier;
};

}  // namespace

TEST(NetFichier, NomFichierGardeLExtensionDuFichier) {
  struct Cas {
    const char16_t* chemin;
    bool prendreExtension;
    const char16_t* extension;
    const char16_t* nomComplet;
  };
  const Cas kCas[] = {
      {u"/d/Ecole.vlm", false, u".tst", u"/d/Ecole.tst"},
      {u"/d/Ecole.vlm", true, u".vlm", u"/d/Ecole.vlm"},
      {u"/d/Ecole", true, u".tst", u"/d/Ecole.tst"},
      {u"/d.x/Ecole", false, u".tst", u"/d.x/Ecole.tst"},
      {u"C:\\b.v\\Ecole", false, u".tst", u"C:\\b.v\\Ecole.tst"},
  };
  for (const Cas& c : kCas) {
    TNetFichier fichier(nullptr, ClasseFormatter<TBinaryFormatter>(), u".tst");
    IPtr<IResultat> erreur;
    fichier.SetNomFichier(c.chemin, c.prendreExtension, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(fichier.GetExtension(), c.extension);
    EXPECT_EQ(fichier.GetNomComplet(), c.nomComplet);
    fichier.SetNomFichier(u"", true, erreur);
    EXPECT_EQ(fichier.GetNomComplet(), c.nomComplet);
  }
  TNetFichier fichier(nullptr, ClasseFormatter<TBinaryFormatter>(), u".tst");
  IPtr<IResultat> erreur;
  fichier.SetNomFichier(u"/d/Ecole.vlm", false, erreur);
  fichier.SetExtension(u".par");
  EXPECT_EQ(fichier.GetNomComplet(), u"/d/Ecole.par");
}

TEST(NetFichier, EcritureSansClasseLaisseLeFichierIntact) {
  TDossierEssai dossier;
  FichierEssai essai(dossier, false);
  EcrireFichier(essai.Fichier->GetNomComplet(), {1, 2, 3});
  IPtr<IResultat> erreur;
  essai.Fichier->Ouvrir(GOF_LectureEcriture, false, erreur);
  ASSERT_FALSE(erreur);
  essai.Fichier->Ecrire(nullptr, nullptr, true, erreur);
  EXPECT_EQ(Message(erreur), u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
  essai.Fichier->Fermer();
  EXPECT_EQ(Hex(LireFichier(essai.Fichier->GetNomComplet())), "010203");
}

TEST(NetFichier, CommandesSurFichierFermeLevent) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  TDonneeEssai donnee(nullptr, u"A");
  TCommandeEssai commande(&donnee, 3);
  IPtr<IResultat> erreur;
  try {
    essai.Fichier->EcrireCommandes({&commande}, erreur);
    ADD_FAILURE() << "pas d'exception";
  } catch (EExceptionEcritureFichier& e) {
    EXPECT_EQ(Message(e.GetResultat()),
              u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes " + essai.Fichier->GetNomComplet());
  }
  EXPECT_FALSE(essai.Fichier->GetCommandesAjoutees());
}

TEST(NetFichier, EcrireRelireAvecCommandes) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  TDonneeEssai a(nullptr, u"A");
  TDonneeEssai b(nullptr, u"B");
  a.FValeur = 5;
  b.FValeur = 0x0102;
  essai.Fichier->AjouterDonnee(&a);
  essai.Fichier->AjouterDonnee(&b);
  IPtr<IResultat> erreur;
  essai.Fichier->Creer(GOF_LectureEcriture, erreur);
  ASSERT_FALSE(erreur);
  essai.Fichier->Ecrire(nullptr, nullptr, true, erreur);
  EXPECT_FALSE(erreur) << VersUtf8(Message(erreur));
  EXPECT_EQ(Hex(LireFichier(essai.Fichier->GetNomComplet())),
            "4D4B" "44" "01000000" "41" "05000000" "44" "01000000" "42" "02010000");
  TCommandeEssai c1(&a, 10);
  TCommandeEssai c2(&b, 20);
  essai.Fichier->EcrireCommandes({&c1, &c2}, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(essai.Fichier->GetCommandesAjoutees());
  EXPECT_EQ(Hex(LireFichier(essai.Fichier->GetNomComplet())),
            "4D4B" "44" "01000000" "41" "05000000" "44" "01000000" "42" "02010000"
            "43" "01000000" "41" "0A000000" "43" "01000000" "42" "14000000");
  essai.Fichier->Flush();
  EXPECT_FALSE(essai.Fichier->GetCommandesAjoutees());
  // Read back: the data, then the commands replayed on them.
  a.FValeur = 0;
  b.FValeur = 0;
  a.FJournal.clear();
  essai.Fichier->GetFichierReseau()->GetStream()->SetPosition(0);
  TypeEnsembleString noms;
  essai.Fichier->Lire(noms, nullptr, erreur);
  EXPECT_FALSE(erreur) << VersUtf8(Chaine1(erreur));
  EXPECT_EQ(a.FValeur, 15);
  EXPECT_EQ(b.FValeur, 0x0102 + 20);
  EXPECT_EQ(a.FJournal, "AvantLecture LireEntete LireDonnee ApresLecture ");
  EXPECT_EQ(noms.Count(), 0);
}

TEST(NetFichier, ErreursDeLectureEtDeCommandesRemontees) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  TDonneeEssai a(nullptr, u"A");
  essai.Fichier->AjouterDonnee(&a);
  IPtr<IResultat> erreur;
  essai.Fichier->Creer(GOF_LectureEcriture, erreur);
  essai.Fichier->Ecrire(nullptr, nullptr, false, erreur);
  TCommandeEssai refusee(&a, -1);
  essai.Fichier->EcrireCommandes({&refusee}, erreur);
  a.FEtapesEnErreur = {"LireDonnee"};
  essai.Fichier->GetFichierReseau()->GetStream()->SetPosition(0);
  TypeEnsembleString noms;
  essai.Fichier->Lire(noms, nullptr, erreur);
  ASSERT_TRUE(erreur);
  const Chaine nom = essai.Fichier->GetNomComplet();
  EXPECT_EQ(Message(erreur), u"TNetFichier.Lire : Erreur de lecture " + nom);
  const IResultats enfants = erreur->GetResultats();
  ASSERT_EQ(enfants.Length(), 2);
  EXPECT_EQ(Chaine1(enfants[0]),
            u"Erreur de lecture donnees > Erreur de désérialisation NetDonnee A > LireDonnee");
  EXPECT_EQ(Chaine1(enfants[1]), nom + u" : Erreur de lecture > commande refusée");
}

TEST(NetFichier, FormatInconnuLeveAvecLeTexteDeLecture) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  EcrireFichier(essai.Fichier->GetNomComplet(), {0xFF, 0xFF, 0});
  IPtr<IResultat> erreur;
  essai.Fichier->Ouvrir(GOF_LectureSeule, false, erreur);
  TypeEnsembleString noms;
  try {
    essai.Fichier->Lire(noms, nullptr, erreur);
    ADD_FAILURE() << "pas d'exception";
  } catch (EExceptionFormatFichierInconnu& e) {
    EXPECT_EQ(Chaine1(e.GetResultat()), u"TNetFichier.Lire : Erreur de lecture " + essai.Fichier->GetNomComplet() +
                                            u" > TNetFichier.Lire : Format de fichier inconnu");
  }
}

TEST(NetFichier, FichierTronqueDevientErreurDeLectureFichier) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  TDonneeEssai a(nullptr, u"A");
  essai.Fichier->AjouterDonnee(&a);
  // Header, then a datum section cut inside its value.
  EcrireFichier(essai.Fichier->GetNomComplet(), DepuisHex("4D4B 44 01000000 41 0500"));
  IPtr<IResultat> erreur;
  essai.Fichier->Ouvrir(GOF_LectureSeule, false, erreur);
  TypeEnsembleString noms;
  try {
    essai.Fichier->Lire(noms, nullptr, erreur);
    ADD_FAILURE() << "pas d'exception";
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(Message(e.GetResultat()), u"TNetFichier.Lire : Erreur de lecture " + essai.Fichier->GetNomComplet());
    EXPECT_EQ(Message(e.GetResultat()->GetResultats()[0]), u"Erreur de lecture donnees");
  }
}

TEST(NetFichier, FichierPasALireDansLaVersion) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  essai.Fichier->SetVersion(Type_ProduitMorvaneKelsa::CreerVersion({1, 0, 0}));
  EXPECT_FALSE(essai.Fichier->EstAOuvrir());
  TypeEnsembleString noms;
  IPtr<IResultat> erreur;
  essai.Fichier->Lire(noms, nullptr, erreur);
  EXPECT_EQ(Message(erreur), u"Le fichier " + essai.Fichier->GetNomComplet() + u" n'est pas à lire dans la version ");
  // A file that holds data is read when one of them exists in the data version.
  TDonneeEssai a(nullptr, u"A");
  essai.Fichier->AjouterDonnee(&a);
  EXPECT_TRUE(essai.Fichier->EstAOuvrir());
  a.SetVersionExistence({2});
  EXPECT_FALSE(essai.Fichier->EstAOuvrir());
}

TEST(NetFichier, OuvrirCreerEtVerifierOuvert) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  const Chaine nom = essai.Fichier->GetNomComplet();
  IPtr<IResultat> erreur;
  essai.Fichier->Ouvrir(GOF_LectureEcriture, false, erreur);
  EXPECT_EQ(Message(erreur), u"Le fichier " + nom + u" n'existe pas");
  try {
    essai.Fichier->VerifierOuvert(false);
    ADD_FAILURE();
  } catch (EExceptionEcritureFichier& e) {
    EXPECT_EQ(Message(e.GetResultat()), u"Fichier ouvert invalide");
  }
  try {
    essai.Fichier->VerifierOuvert(true);
    ADD_FAILURE();
  } catch (EExceptionEcritureFichier& e) {
    EXPECT_EQ(Chaine1(e.GetResultat()), u"RéOuverture fichier impossible > Le fichier " + nom + u" n'existe pas");
  }
  FichierEssai ailleurs(dossier, true, "absent/base.tst");
  ailleurs.Fichier->Creer(GOF_LectureEcriture, erreur);
  EXPECT_EQ(Message(erreur), u"Impossible de créer le fichier " + ailleurs.Fichier->GetNomComplet());
  essai.Fichier->Creer(GOF_LectureEcriture, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(essai.Fichier->Existe());
  essai.Fichier->Fermer();
  TFluxFichierPartage verrou(nom, TypeAccesFichier::LectureEcriture, TypePartageFichier::Aucun);
  essai.Fichier->Ouvrir(GOF_LectureEcriture, false, erreur);
  EXPECT_EQ(Message(erreur), u"Impossible d'ouvrir le fichier " + nom);
  EXPECT_EQ(essai.Fichier->GetFichierReseau(), nullptr);
}

TEST(NetFichier, ReouvertureApresSuppressionDuFichierOuvert) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  IPtr<IResultat> erreur;
  essai.Fichier->Creer(GOF_LectureEcriture, erreur);
  EXPECT_TRUE(essai.Fichier->Supprimer());
  EXPECT_FALSE(essai.Fichier->Existe());
  EXPECT_THROW(essai.Fichier->VerifierOuvert(false), EExceptionEcritureFichier);
  EcrireFichier(essai.Fichier->GetNomComplet(), {4});
  essai.Fichier->VerifierOuvert(true);
  ASSERT_NE(essai.Fichier->GetFichierReseau(), nullptr);
  EXPECT_EQ(essai.Fichier->Taille(), 1);
}

TEST(NetFichier, CopierEtPreparerCopie) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  const Chaine nom = essai.Fichier->GetNomComplet();
  IPtr<IResultat> erreur;
  const Chaine absente = dossier.Chemin("absent/copie");
  essai.Fichier->Copier(absente, true, erreur, true);
  EXPECT_EQ(Message(erreur), u"Impossible de copier le fichier " + nom + u" en " + absente + u".tst");
  EcrireFichier(nom, {1, 2});
  essai.Fichier->Copier(dossier.Chemin("copie"), true, erreur, true);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Hex(LireFichier(dossier.Chemin("copie.tst"))), "0102");
  // From the opened stream when the file is not copied as a file.
  essai.Fichier->Ouvrir(GOF_LectureSeule, false, erreur);
  essai.Fichier->Copier(dossier.Chemin("flux.xyz"), false, erreur, false);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Hex(LireFichier(dossier.Chemin("flux.xyz"))), "0102");
  // A copy from the stream that the disk refuses halfway leaves what was at
  // the destination whole.
  EcrireFichier(dossier.Chemin("flux.xyz"), {9});
  {
    TPanneEcritureEssai panne(2);
    essai.Fichier->Copier(dossier.Chemin("flux.xyz"), false, erreur, false);
  }
  EXPECT_EQ(Message(erreur), u"Impossible de copier le fichier " + nom + u" en " + dossier.Chemin("flux.xyz"));
  EXPECT_EQ(Hex(LireFichier(dossier.Chemin("flux.xyz"))), "09");
  EXPECT_EQ(EntreesDossier(dossier.Dossier()), (std::vector<std::string>{"base.tst", "copie.tst", "flux.xyz"}));
  essai.Fichier->PreparerCopie(dossier.Chemin("flux.xyz"), false, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(LireFichier(dossier.Chemin("flux.xyz")).empty());
}

TEST(NetFichier, FluxAgglomereEtParcours) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  EcrireFichier(essai.Fichier->GetNomComplet(), {0xAA, 0xBB});
  EXPECT_FALSE(essai.Fichier->ParcourirContenu([](const Chaine&, TStream*) {}));
  TMemoryStream agglomere;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &agglomere, false, nullptr);
  essai.Fichier->EcrireDansFluxAgglomere(&formatter);
  EXPECT_EQ(Hex(agglomere.Octets()), "02000000AABB");
  IPtr<IResultat> erreur;
  essai.Fichier->Ouvrir(GOF_LectureSeule, false, erreur);
  Chaine vu;
  EXPECT_TRUE(essai.Fichier->ParcourirContenu([&](const Chaine& ANom, TStream* AFlux) {
    vu = ANom;
    EXPECT_EQ(AFlux->GetSize(), 2);
  }));
  EXPECT_EQ(vu, essai.Fichier->GetNomComplet());
}

TEST(NetFichier, EcritureVersUnFluxAgglomere) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  TDonneeEssai a(nullptr, u"A");
  a.FValeur = 1;
  essai.Fichier->AjouterDonnee(&a);
  TMemoryStream agglomere;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &agglomere, false, nullptr);
  IPtr<IResultat> erreur;
  essai.Fichier->Ecrire(&formatter, nullptr, true, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Hex(agglomere.Octets()), "0C000000" "4D4B" "44" "01000000" "41" "01000000");
  EXPECT_FALSE(essai.Fichier->Existe());
}

TEST(NetFichier, EnvoiPartielBasculeLesDonnees) {
  TNetFichier fichier(nullptr, ClasseFormatter<TBinaryFormatter>(), u".tst");
  TDonneeEssai a(nullptr, u"A");
  fichier.AjouterDonnee(&a);
  fichier.SetEnvoiPartiel(true);
  EXPECT_TRUE(fichier.GetEnvoiPartiel());
  EXPECT_TRUE(a.GetEnvoiPartiel());
  fichier.SetEnvoiPartiel(false);
  EXPECT_EQ(a.FJournal, "debut fin ");
}

TEST(NetFichier, FichierParametresEtChoixEnregistrerSous) {
  TNetFichierParametres parametres(nullptr, ClasseFormatter<TBinaryFormatter>(), u".vlm");
  const IPtr<INetFichierParametres> interface = Supports<INetFichierParametres>(parametres.CommeInterface());
  ASSERT_TRUE(interface);
  IPtr<IResultat> erreur(new TErreur(u"x"));
  interface->LireParametres(nullptr, erreur);
  EXPECT_FALSE(erreur);
  TNetFichier simple(nullptr, ClasseFormatter<TBinaryFormatter>(), u".tst");
  EXPECT_FALSE(Supports<INetFichierParametres>(simple.CommeInterface()));

  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(u"controle.txt", true);
  EXPECT_FALSE(infos.FChoixUtilisateur);
  EXPECT_EQ(infos.FNomFichierControle, u"controle.txt");
  EXPECT_TRUE(infos.FSuppressionFichiersResiduels);
  infos.InitChoixUtilisateur(u"/bases");
  EXPECT_TRUE(infos.FChoixUtilisateur);
  EXPECT_EQ(infos.FInitialDir, u"/bases");
  EXPECT_EQ(infos.FNomFichierControle, u"");
  EXPECT_FALSE(infos.FSuppressionFichiersResiduels);
}

TEST(NetFichier, ErreurDEcritureDUneDonneeRemonteeSansToucherAuFichier) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  TDonneeEssai a(nullptr, u"A");
  TDonneeEssai b(nullptr, u"B");
  a.FValeur = 5;
  essai.Fichier->AjouterDonnee(&a);
  essai.Fichier->AjouterDonnee(&b);
  IPtr<IResultat> erreur;
  essai.Fichier->Creer(GOF_LectureEcriture, erreur);
  essai.Fichier->Ecrire(nullptr, nullptr, true, erreur);
  ASSERT_FALSE(erreur);
  const Chaine nom = essai.Fichier->GetNomComplet();
  const std::string avant = "4D4B" "44" "01000000" "41" "05000000" "44" "01000000" "42" "00000000";
  ASSERT_EQ(Hex(LireFichier(nom)), avant);
  // The second datum reports an error: its section would be a hole in the
  // file, which keeps its content; the error goes back.
  a.FValeur = 6;
  b.FEtapesEnErreur = {"EcrireDonnee"};
  essai.Fichier->Ecrire(nullptr, nullptr, true, erreur);
  EXPECT_EQ(Chaine1(erreur), u"TNetFichier.Ecrire : Erreur sur écriture " + nom + u" > " + nom +
                                 u" : Erreur d'écriture > Erreur de sérialisation NetDonnee B > EcrireDonnee");
  EXPECT_EQ(Hex(LireFichier(nom)), avant);
  // The opened file is still the base's: once the datum writes again, the
  // file is replaced whole.
  b.FEtapesEnErreur.clear();
  essai.Fichier->Ecrire(nullptr, nullptr, true, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Hex(LireFichier(nom)), "4D4B" "44" "01000000" "41" "06000000" "44" "01000000" "42" "00000000");
  essai.Fichier->GetFichierReseau()->GetStream()->SetPosition(0);
  a.FValeur = 0;
  TypeEnsembleString noms;
  essai.Fichier->Lire(noms, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(a.FValeur, 6);
}

namespace {

// The test layout, whose command of value -7 reports an error once half
// written into the image.
class TNetFormatterCommandeRefusee : public TNetFormatterEssai {
  MK_CLASSE(TNetFormatterCommandeRefusee);

 public:
  using TNetFormatterEssai::TNetFormatterEssai;
  void EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) override {
    auto* commande = static_cast<TCommandeEssai*>(ACommande);
    if (commande->FValeur != -7) {
      TNetFormatterEssai::EcrireCommande(ACommande, AErreur);
      return;
    }
    WriteByte('C');
    AErreur = NouvelleErreur(u"commande non écrite");
  }
};

MK_DEFINIR_CLASSE(TNetFormatterCommandeRefusee, TNetFormatterEssai, nullptr)

class TListeNetFormatterClassCommandeRefusee : public TListeNetFormatterClass {
 protected:
  void Declarer() override {
    FClasseCourante = ClasseNetFormatter<TNetFormatterCommandeRefusee>();
    FClasses = {FClasseCourante};
  }
};

}  // namespace

TEST(NetFichier, CommandesRefuseesOuCoupeesNeLaissentRienEnFin) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  essai.Fichier->SetListeNetFormatterClass(new TListeNetFormatterClassCommandeRefusee());
  TDonneeEssai a(nullptr, u"A");
  essai.Fichier->AjouterDonnee(&a);
  IPtr<IResultat> erreur;
  essai.Fichier->Creer(GOF_LectureEcriture, erreur);
  essai.Fichier->Ecrire(nullptr, nullptr, true, erreur);
  ASSERT_FALSE(erreur);
  const Chaine nom = essai.Fichier->GetNomComplet();
  const std::vector<uint8_t> avant = LireFichier(nom);

  // A command the formatter refused: nothing of the list goes to the file.
  TCommandeEssai bonne(&a, 10);
  TCommandeEssai refusee(&a, -7);
  essai.Fichier->EcrireCommandes({&bonne, &refusee}, erreur);
  EXPECT_EQ(Chaine1(erreur), u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes " + nom +
                                 u" > commande non écrite");
  EXPECT_EQ(LireFichier(nom), avant);
  EXPECT_TRUE(essai.Fichier->GetCommandesAjoutees());

  // The disk takes part of the append, then refuses (a size limit on the
  // process's files stands for a full disk): the file goes back to its
  // length, and the write error passes.
  {
    TDisquePleinEssai disque(avant.size() + 3);
    ASSERT_TRUE(disque.Valide());
    EXPECT_THROW(essai.Fichier->EcrireCommandes({&bonne}, erreur), EWriteError);
  }
  EXPECT_EQ(LireFichier(nom), avant);
  // And the file still takes the commands.
  essai.Fichier->EcrireCommandes({&bonne}, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Hex(LireFichier(nom)), Hex(avant) + "43" "01000000" "41" "0A000000");
}

TEST(NetFichier, EcriturePhysiqueRefuseeLeveEtRenvoieLeMessage) {
  TDossierEssai dossier;
  FichierEssai essai(dossier);
  EcrireFichier(essai.Fichier->GetNomComplet(), {1, 2, 3});
  IPtr<IResultat> erreur;
  // Opened for reading only: the disk refuses the rewrite.
  essai.Fichier->Ouvrir(GOF_LectureSeule, false, erreur);
  for (bool retry : {false, true}) {
    erreur.reset();
    try {
      essai.Fichier->Ecrire(nullptr, nullptr, retry, erreur);
      ADD_FAILURE() << "pas d'exception";
    } catch (EExceptionEcritureFichierPhysique& e) {
      EXPECT_EQ(Message(e.GetResultat()),
                u"TNetFichier.Ecrire : Erreur sur écriture " + essai.Fichier->GetNomComplet());
      EXPECT_EQ(Message(erreur), e.Message());
    }
    EXPECT_NE(essai.Fichier->GetFichierReseau(), nullptr);
  }
  essai.Fichier->Fermer();
  EXPECT_EQ(Hex(LireFichier(essai.Fichier->GetNomComplet())), "010203");
}

namespace {

// A base whose program is of version 2: data of an older version are being
// converted.
class TNetBaseVersion2 : public TNetBase {
 public:
  explicit TNetBaseVersion2(TMulticastEventsManager* AEvenements, uint32_t AOperations = 0)
      : TNetBase(0, nullptr, ClasseFichierParametres<TNetFichierParametres>(), AEvenements, nullptr,
                 ClasseFormatter<TBinaryFormatter>(), AOperations, nullptr) {}
  TypeVersion GetVersionProgramme() override { return Type_ProduitMorvaneKelsa::CreerVersion({2, 0, 0}); }
};

class TProgressionEssai : public ProgressionEssai::TProgressionMuette {
 public:
  TProgressionEssai() : TProgressionMuette(false) {}
  void SetValeurMax(uint32_t AValeur) override { Journal += "total" + std::to_string(AValeur) + " "; }
  void Avancer(uint32_t) override { Journal += "+ "; }
  std::string Journal;
};

}  // namespace

TEST(NetFichier, CommandesSurDonneesAConvertirLevent) {
  TMulticastEventsManager evenements;
  TNetBaseVersion2 base(&evenements);
  TDossierEssai dossier;
  const IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassEssai());
  TNetFichier fichier(&base, ClasseFormatter<TBinaryFormatter>(), u".tst");
  fichier.SetListeNetFormatterClass(liste.get());
  IPtr<IResultat> erreur;
  fichier.SetNomFichier(dossier.Chemin("base"), false, erreur);
  TDonneeEssai a(&base, u"A");
  fichier.AjouterDonnee(&a);
  EcrireFichier(fichier.GetNomComplet(), DepuisHex("4D4B 44 01000000 41 05000000 43 01000000 41 0A000000"));
  fichier.Ouvrir(GOF_LectureSeule, false, erreur);
  TypeEnsembleString noms;
  EXPECT_THROW(fichier.Lire(noms, nullptr, erreur), EExceptionLectureCommandesSurConversion);
  // The data were read; the command was not replayed.
  EXPECT_EQ(a.FValeur, 5);
  EXPECT_EQ(base.GetTranslateurAncienNom(), nullptr);
}

TEST(NetFichier, LectureDuFluxAgglomereDonneProduitEtTotal) {
  TMulticastEventsManager evenements;
  TNetBaseVersion2 base(&evenements, 1u << onb_LectureFluxAgglomere);
  const IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassEssai());
  TNetFichierParametres fichier(&base, ClasseFormatter<TBinaryFormatter>(), u".tst");
  fichier.SetListeNetFormatterClass(liste.get());
  TDonneeEssai a(&base, u"A");
  fichier.AjouterDonnee(&a);
  const std::vector<uint8_t> octets = DepuisHex("4D4B 44 01000000 41 07000000");
  fichier.SetFichierReseau(new TFichierReseau(new TBytesStream(octets), ClasseFormatter<TBinaryFormatter>(), true));
  TProgressionEssai progression;
  TypeEnsembleString noms;
  IPtr<IResultat> erreur;
  fichier.Lire(noms, &progression, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(base.GetProduit(), PMK_CSTEST);
  EXPECT_EQ(progression.Journal, "total" + std::to_string(base.NbFichiers() + base.NbNetXi()) + " + ");
  EXPECT_EQ(a.FValeur, 7);
}

}  // namespace NetFichierTest
