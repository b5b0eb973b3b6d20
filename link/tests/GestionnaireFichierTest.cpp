// The base-file manager: the refusals of deletion and renaming with their
// texts, the companions that go with a deleted or renamed base (and the
// files that do not), the backup of a base on a removable drive, a file of
// another reader refused by version, the upload of the current base to the
// simulated main server, the waits shown by a save and a copy, what closing a base or failing to read one asks of
// the domain layer, a base closed under the bases' exclusive side while request threads read the bases, and the
// clients' instanciator.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/HookXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/Progression.h"
#include "datacore/VerrouBase.h"
#include "datacore/XiClientServeur.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/Hachage.h"
#include "foundation/ListeNetFormatterClass.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "link/FermetureBaseDomaine.h"
#include "link/GestionnaireFichier.h"
#include "link/NetFormatterBaseUtilisateursAncienne.h"
#include "link/TransfertFlux.h"
#include "link/tests/AidesBaseFlux.h"
#include "platform/CheminsSysteme.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/SlotsFils.h"
#include "platform/Volumes.h"
#include "shell/InfosFlux.h"

namespace GestionnaireFichierTest {

using AidesBaseFlux::EcrireOctets;
using AidesBaseFlux::TBaseFluxEssai;
using AidesBaseFlux::TInstanciateurDonne;
using AidesBaseFlux::TDossierEssai;

// A waiting window that writes down its creation, its showing, its hiding,
// its maximum and its release.
class TAttenteTemoin : public ProgressionEssai::TProgressionMuette {
 public:
  TAttenteTemoin(std::vector<Chaine>& AJournal, const Chaine& ATexte, uint32_t AStyle)
      : TProgressionMuette(true), FJournal(AJournal) {
    FJournal.push_back(u"creee|" + ATexte + u"|" + DepuisUtf8(std::to_string(AStyle)));
  }
  ~TAttenteTemoin() override { FJournal.push_back(u"liberee"); }
  void SetValeurMax(uint32_t) override { FJournal.push_back(u"maximum"); }
  void Afficher() override { FJournal.push_back(u"affichee"); }
  void Masquer() override { FJournal.push_back(u"masquee"); }

 private:
  std::vector<Chaine>& FJournal;
};

// Records what the manager tells the user; questions answer No. Its waiting
// windows are witnesses writing to Attentes when set, else none.
class TIHMEssai : public TObjetInterfacable, public IIHMGestionFichier {
 public:
  TIHMEssai() : TObjetInterfacable(false) {}
  IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t AStyle) override {
    if (Attentes == nullptr) return IPtr<IProgression>();
    return IPtr<IProgression>(new TAttenteTemoin(*Attentes, ATexte, AStyle));
  }
  bool TraiterException(const Exception& AException) override {
    Messages.push_back(AException.Message());
    return true;
  }
  void AfficherMessage(const Chaine& ATexte, const Chaine& ATitre) override {
    if (!ATexte.empty()) Messages.push_back(ATitre + u"|" + ATexte);
  }
  bool DemanderNomNouvelleBase(Chaine&, const Chaine&, const Chaine&) override { return false; }
  bool ConfirmerRemplacement() override { return Remplacer; }
  const TInfosFichierEnregistrerSous* InfosEnregistrerSous(const Chaine&) override { return nullptr; }
  bool Confirmer(const Chaine&, const Chaine&) override { return false; }
  bool DemanderNomFichier(const Chaine& ATitre, Chaine& ANom, const Chaine& ARepertoireInitial,
                          const Chaine& AExtension) override {
    Messages.push_back(ATitre + u"|" + ANom + u"|" + ARepertoireInitial + u"|" + AExtension);
    if (Choix.empty()) return false;
    ANom = Choix;
    return true;
  }
  std::vector<Chaine> Messages;
  Chaine Choix;
  bool Remplacer = false;
  std::vector<Chaine>* Attentes = nullptr;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TIHMEssai, IIHMGestionFichier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Recognises every file as one of another reader, of a given version.
class TLecteursEssai : public TObjetInterfacable, public IListeNetFormatterClass {
 public:
  explicit TLecteursEssai(TypeVersion AVersion) : TObjetInterfacable(true), FVersion(std::move(AVersion)) {}
  TNetFormatterClass GetClasseCourante() override { return Classe(); }
  TNetFormatterClass ChercherClasse(INetFichierBase*) override { return Classe(); }
  TNetFormatterClass ChercherClasse(IFormatter*, const Chaine&) override { return Classe(); }
  int32_t LireVersionFichier(const Chaine&, TNetFormatterClass& AClasse, TypeVersion& AVersion,
                             TypeProduitMorvaneKelsa& AProduit) override {
    AClasse = Classe();
    AVersion = FVersion;
    AProduit = PMK_NONASSIGNE;
    return 1;
  }
  int32_t LireVersion(IFormatter*, const Chaine&, TNetFormatterClass& AClasse, TypeVersion& AVersion,
                      TypeProduitMorvaneKelsa& AProduit) override {
    return LireVersionFichier(Chaine(), AClasse, AVersion, AProduit);
  }
  static TNetFormatterClass Classe() { return ClasseNetFormatter<TNetFormatterBaseUtilisateursAncienne>(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TLecteursEssai, IListeNetFormatterClass>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TypeVersion FVersion;
};

void Ecrire(const Chaine& AChemin, const std::string& ATexte = "x") {
  EcrireOctets(AChemin, std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
}

std::string Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return "(aucune exception)";
}

TEST(GestionnaireFichier, RefusDeSuppressionAvecLeursTextes) {
  TDossierEssai dossier;
  const Chaine d = dossier.Chemin();
  Ecrire(d + u"Notes.txt");
  TIHMEssai ihm;
  TGestionnaireFichier gestionnaire(Chaine(), nullptr, &ihm);
  struct Cas {
    Chaine Nom;
    const char* Attendu;
  };
  const Cas cas[] = {
      {d + u"absent/Base.vlm", "Impossible de supprimer la base (répertoire inexistant)"},
      {d + u"Notes.txt", "Suppression impossible : Le nom de fichier n'est pas celui d'une base viramel"},
      {d + u"Absente.VLM", "Suppression impossible : la base n'existe pas"},
      {d + u"Absente.arch", "Suppression impossible : la base n'existe pas"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Message([&] { gestionnaire.SupprimerLaBase(c.Nom); }), c.Attendu);
  EXPECT_TRUE(TFile::Exists(d + u"Notes.txt"));
}

// Backups and archives of the last fifteen days are kept; older ones go.
TEST(GestionnaireFichier, SauvegardeDe15JoursGardeeDe16JoursSupprimee) {
  TDossierEssai dossier;
  const Chaine sauvegarde = dossier.Chemin() + u"Base.sauv";
  Ecrire(sauvegarde);
  Ecrire(dossier.Chemin() + u"Autre.vlm");
  const TDateTime creation = TFile::CreationTime(sauvegarde);
  TGestionnaireFichier gestionnaire(Chaine(), nullptr, nullptr);
  FixerHorloge(creation + 15);
  EXPECT_EQ(Message([&] { gestionnaire.SupprimerLaBase(sauvegarde); }),
            "Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
  EXPECT_TRUE(TFile::Exists(sauvegarde));
  FixerHorloge(creation + 16);
  EXPECT_EQ(Message([&] { gestionnaire.SupprimerLaBase(sauvegarde); }), "(aucune exception)");
  LibererHorloge();
  EXPECT_FALSE(TFile::Exists(sauvegarde));
}

// The base's own companions go with it; a file that merely shares the name,
// and what a link points to, stay.
TEST(GestionnaireFichier, SuppressionDesSeulsCompagnonsDeclares) {
  TDossierEssai dossier;
  TDossierEssai ailleurs;
  const Chaine d = dossier.Chemin() + u"bases/";
  std::filesystem::create_directories(CheminNatif(d));
  for (const char16_t* nom : {u"College.vlm", u"College.sem", u"College.cfg", u"College.notes", u"College.pdf"})
    Ecrire(d + nom);
  Ecrire(ailleurs.Chemin() + u"precieux.bak");
  ASSERT_EQ(::symlink(CheminNatif(ailleurs.Chemin() + u"precieux.bak").c_str(), CheminNatif(d + u"College.bak").c_str()),
            0);
  TGestionnaireFichier gestionnaire(Chaine(), nullptr, nullptr);
  gestionnaire.SupprimerLaBase(d + u"College.vlm");
  for (const char16_t* parti : {u"College.vlm", u"College.sem", u"College.cfg", u"College.bak"})
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(CheminNatif(d + parti)))) << VersUtf8(parti);
  EXPECT_TRUE(TFile::Exists(d + u"College.notes"));
  EXPECT_TRUE(TFile::Exists(d + u"College.pdf"));
  EXPECT_TRUE(TFile::Exists(ailleurs.Chemin() + u"precieux.bak"));
  // The folder still holds files: it stays.
  EXPECT_TRUE(std::filesystem::is_directory(CheminNatif(d)));
}

TEST(GestionnaireFichier, RenommageDeplaceLesCompagnons) {
  TDossierEssai dossier;
  const Chaine d = dossier.Chemin();
  for (const char16_t* nom : {u"College.vlm", u"College.sem", u"College.cfg", u"Lycee.sem"}) Ecrire(d + nom);
  std::filesystem::create_directories(CheminNatif(d + u"College.d"));
  TGestionnaireFichier gestionnaire(Chaine(), nullptr, nullptr);
  EXPECT_EQ(Message([&] { gestionnaire.RenommerLaBase(d + u"College.hvlm", d + u"X.hvlm"); }),
            "Le nom de fichier n'est pas celui d'une base viramel");
  EXPECT_EQ(Message([&] { gestionnaire.RenommerLaBase(d + u"Absente.vlm", d + u"X.vlm"); }), "La base n'existe pas");
  EXPECT_EQ(Message([&] { gestionnaire.RenommerLaBase(d + u"nulle/part.vlm", d + u"X.vlm"); }),
            "Impossible de renommer la base (répertoire inexistant)");
  gestionnaire.RenommerLaBase(d + u"College.vlm", d + u"Nouveau.vlm");
  for (const char16_t* nom : {u"Nouveau.vlm", u"Nouveau.sem", u"Nouveau.cfg", u"Lycee.sem"})
    EXPECT_TRUE(TFile::Exists(d + nom)) << VersUtf8(nom);
  EXPECT_FALSE(TFile::Exists(d + u"College.sem"));
  // A folder of the same name is not a companion.
  EXPECT_TRUE(std::filesystem::is_directory(CheminNatif(d + u"College.d")));
}

// A base on a removable drive (the kernel's flag, here in a tree standing
// for /sys) is backed up in the program's folder unless that is allowed.
TEST(GestionnaireFichier, SauvegardeDUneBaseSurDisqueAmovible) {
  TDossierEssai dossier, programme, sys;
  TBaseFluxEssai base;
  base.Creer(dossier.Chemin(), 3);
  struct stat etat {};
  ASSERT_EQ(::stat(dossier.CheminNatif().c_str(), &etat), 0);
  const std::string disque = sys.CheminNatif() + "/devices/disque";
  std::filesystem::create_directories(disque + "/partition");
  std::filesystem::create_directories(sys.CheminNatif() + "/dev/block");
  { std::ofstream(disque + "/removable") << "1\n"; }
  std::filesystem::create_symlink(
      disque + "/partition",
      sys.CheminNatif() + "/dev/block/" + std::to_string(major(etat.st_dev)) + ":" + std::to_string(minor(etat.st_dev)));
  FixerRacineSysfs(sys.Chemin());
  const Chaine ancienProgramme = DisqueVolumeInformations::RepertoireApplication();
  DisqueVolumeInformations::FixerRepertoireApplication(programme.Chemin());

  TIHMEssai ihm;
  TGestionnaireFichier gestionnaire(Chaine(), base.Base.get(), &ihm);
  EXPECT_TRUE(gestionnaire.EnregistrerFichierSauvegarde(false, true));
  for (const Chaine& message : ihm.Messages) ADD_FAILURE() << VersUtf8(message);
  EXPECT_TRUE(TFile::Exists(programme.Chemin() + u"Base.sauv"));
  EXPECT_FALSE(TFile::Exists(dossier.Chemin() + u"Base.sauv"));
  EXPECT_FALSE(TFile::Exists(programme.Chemin() + u"Base.$$$"));
  EXPECT_TRUE(gestionnaire.EnregistrerFichierSauvegarde(true, true));
  EXPECT_TRUE(TFile::Exists(dossier.Chemin() + u"Base.sauv"));

  FixerRacineSysfs(Chaine());
  DisqueVolumeInformations::FixerRepertoireApplication(ancienProgramme);
}

// A file that another reader recognises is refused: with a message when its
// version is beyond 21.0.0, silently otherwise; the base's rank is freed.
TEST(GestionnaireFichier, AutreLecteurRefuseSelonSaVersion) {
  struct Cas {
    std::vector<uint8_t> Version;
    size_t Messages;
  };
  const Cas cas[] = {{{21, 0, 1}, 1}, {{21, 0, 0}, 0}, {{20, 9, 9}, 0}};
  TDossierEssai dossier;
  for (const Cas& c : cas) {
    TBaseFluxEssai base;
    base.Base->SetListeNetFormatterClass(IPtr<IListeNetFormatterClass>(
        new TLecteursEssai(Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(c.Version.data(), 3)))));
    Ecrire(dossier.Chemin() + u"Autre.vlm");
    TIHMEssai ihm;
    TGestionnaireFichier gestionnaire(dossier.Chemin() + u"Autre.vlm", base.Base.get(), &ihm);
    EXPECT_FALSE(gestionnaire.EchecOuverture());
    EXPECT_FALSE(gestionnaire.LireLaBase(false, Chaine()));
    ASSERT_EQ(ihm.Messages.size(), c.Messages);
    if (c.Messages == 1) {
      EXPECT_EQ(ihm.Messages[0],
                u"Lecture de la base impossible|Cette base est illisible car enregistrée avec une version ultérieure !");
    }
    EXPECT_EQ(gestionnaire.NetBase(), nullptr);
  }
}

// A file no reader knows leaves the identification failed, and reading it
// is refused without touching the base.
TEST(GestionnaireFichier, FichierIllisibleSignale) {
  TDossierEssai dossier;
  Ecrire(dossier.Chemin() + u"Texte.vlm", "ceci n'est pas une base");
  TBaseFluxEssai base;
  TIHMEssai ihm;
  TGestionnaireFichier gestionnaire(dossier.Chemin() + u"Texte.vlm", base.Base.get(), &ihm);
  EXPECT_TRUE(gestionnaire.EchecOuverture());
  ASSERT_EQ(ihm.Messages.size(), 1u);
  EXPECT_NE(ihm.Messages[0].find(u"n'est pas une base lisible"), Chaine::npos);
  EXPECT_FALSE(gestionnaire.LireLaBase(false, Chaine()));
}

// Passes the uploads on to the program's transfer client, keeping a copy of
// the bytes sent.
class TTransfertTemoin : public TObjetInterfacable, public IGestionnaireTransfertFluxClient {
 public:
  explicit TTransfertTemoin(IPtr<IGestionnaireTransfertFluxClient> AReel)
      : TObjetInterfacable(true), FReel(std::move(AReel)) {}
  void RecupererFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IProgression* AProgression,
                     IPtr<IInterface>& AInfosReponse, std::vector<uint8_t>& AOctets) override {
    FReel->RecupererFlux(AInfos, AInterlocuteur, AOption, AProgression, AInfosReponse, AOctets);
  }
  void TransmettreFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IProgression* AProgression,
                       TStream* AFlux) override {
    Interlocuteur = AInterlocuteur;
    Description = AInfos->ClassName();
    Octets.resize(static_cast<size_t>(AFlux->GetSize()));
    AFlux->SetPosition(0);
    if (!Octets.empty()) AFlux->Read(Octets.data(), static_cast<int32_t>(Octets.size()));
    AFlux->SetPosition(0);
    FReel->TransmettreFlux(AInfos, AInterlocuteur, AOption, AProgression, AFlux);
  }
  int32_t Interlocuteur = 0;
  Chaine Description;
  std::vector<uint8_t> Octets;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTransfertTemoin, IGestionnaireTransfertFluxClient>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IGestionnaireTransfertFluxClient> FReel;
};

std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

// Saving the current base writes it whole and sends it to the main server
// (interlocutor 1), which receives exactly those bytes.
TEST(GestionnaireFichier, EnregistrementDeLaBaseCouranteAuServeur) {
  TDossierEssai dossier;
  TBaseFluxEssai base;
  base.Creer(dossier.Chemin(), 20);
  AidesBaseFlux::TLiaisonFluxEssai liaison;
  ASSERT_TRUE(liaison.Connecter());
  IPtr<TTransfertTemoin> temoin(new TTransfertTemoin(TransfertFlux::GestionnaireTransfertFluxClient()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxClient::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxClient::IID,
                                                     IPtr<IInterface>(temoin->CommeInterface()));
  TMemoryStream ecrit;
  {
    TBinaryFormatter ecriture(TEncoding::UTF8(), true, &ecrit, false, nullptr);
    IPtr<IResultat> erreur;
    base.Base->Ecrire(&ecriture, nullptr, erreur, nullptr);
  }
  TIHMEssai ihm;
  std::vector<Chaine> attentes;
  ihm.Attentes = &attentes;
  TGestionnaireFichier gestionnaire(Chaine(), base.Base.get(), &ihm);
  EXPECT_TRUE(gestionnaire.EnregistrerLaBaseCourante());
  EXPECT_TRUE(ihm.Messages.empty());
  // The wait is shown before the base is written, then hidden and released.
  ASSERT_GE(attentes.size(), 4u);
  EXPECT_EQ(attentes[0], u"creee|Enregistrement en cours ...|32");
  EXPECT_EQ(attentes[1], u"affichee");
  EXPECT_EQ(attentes[attentes.size() - 2], u"masquee");
  EXPECT_EQ(attentes.back(), u"liberee");
  EXPECT_EQ(temoin->Interlocuteur, 1);
  EXPECT_EQ(temoin->Description, u"TInfosExploitationFluxNetBase");
  // What went is a write of the base.
  EXPECT_EQ(static_cast<int64_t>(temoin->Octets.size()), ecrit.GetSize());
  const std::string md5 = Majuscules(VersUtf8(Hachage::MD5EnHexa(Hachage::MD5Octets(temoin->Octets))));
  const std::vector<std::string> lignes = liaison.LignesFlux("FLUX termine");
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes.front().rfind("FLUX envoi ", 0), 0u) << lignes.front();
  bool recu = false;
  for (const std::string& ligne : lignes)
    if (ligne.rfind("FLUX recu ", 0) == 0) {
      recu = true;
      EXPECT_EQ(Majuscules(ligne.substr(ligne.find("md5=") + 4)), md5) << ligne;
    }
  EXPECT_TRUE(recu);
  EXPECT_EQ(lignes.back().back(), '1') << lignes.back();
}

// The copy of a loaded base goes where the user says, its extension added;
// an existing target stays unless its replacement is confirmed, and is then
// kept as ".bak".
TEST(GestionnaireFichier, CopieDemandeeDeLaBase) {
  struct Cas {
    const char16_t* Choix;
    bool Existe, Remplacer, Resultat;
  };
  // The session values live in a registry of the test's own, dropped
  // however the test ends.
  TDossierEssai donnees;
  struct TRegistreEssai {
    explicit TRegistreEssai(const Chaine& ARacine) {
      TDirectory::FixerRacineDonnees(ARacine);
      ObjRegistre::InitialiserRegistre(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}, u"VIRAMEL"), 10);
    }
    ~TRegistreEssai() {
      ObjRegistre::LibererRegistre();
      TDirectory::FixerRacineDonnees(u"");
    }
  } registre(donnees.Chemin());
  const Cas cas[] = {
      {u"", false, false, false},
      {u"Double", false, false, true},
      {u"Double.vlm", true, false, false},
      {u"Double.vlm", true, true, true},
  };
  for (const Cas& c : cas) {
    TDossierEssai dossier;
    TDossierEssai cible;
    TBaseFluxEssai base;
    const std::vector<uint8_t> octets = base.Creer(dossier.Chemin(), 3);
    base.Base->DebuterOperation(onb_Chargee);
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    IPtr<IInstanciateurBase> donne(new TInstanciateurDonne(base));
    ASSERT_EQ(liste->GetNetBase(7, donne), base.Base.get());
    if (c.Existe) Ecrire(cible.Chemin() + u"Double.vlm", "ancienne");
    TIHMEssai ihm;
    std::vector<Chaine> attentes;
    ihm.Attentes = &attentes;
    ihm.Choix = *c.Choix != 0 ? cible.Chemin() + c.Choix : Chaine();
    ihm.Remplacer = c.Remplacer;
    ObjRegistre::EcrireSession(u"RepertoireCopieDeBase", Chaine());
    EXPECT_EQ(TGestionnaireFichier::DemanderEtCopierBase(7, &ihm), c.Resultat) << VersUtf8(c.Choix);
    // A copy made shows its wait, then hides and releases it.
    if (c.Resultat)
      EXPECT_EQ(attentes, (std::vector<Chaine>{u"creee|Copie de la base|2", u"affichee", u"masquee", u"liberee"}))
          << VersUtf8(c.Choix);
    ASSERT_FALSE(ihm.Messages.empty());
    EXPECT_EQ(ihm.Messages[0], u"Créer une copie de la base|Copie_Base.vlm|" + dossier.Chemin() + u"|.vlm");
    if (c.Resultat) {
      EXPECT_EQ(AidesBaseFlux::LireOctets(cible.Chemin() + u"Double.vlm"), octets);
      EXPECT_EQ(ObjRegistre::LireSession(u"RepertoireCopieDeBase"), cible.Chemin());
    }
    EXPECT_EQ(TFile::Exists(cible.Chemin() + u"Double.bak"), c.Existe && c.Remplacer);
    base.Base.release();
    base.BaseXi.release();
    liste->FreeNetBase(7);
  }
}

// Records what the manager asks of the domain layer when a base goes.
class TFermetureEssai : public TObjetInterfacable, public IFermetureBaseDomaine {
 public:
  TFermetureEssai() : TObjetInterfacable(true) {}
  void ReinitialiserCriteresPunitionsEtSanctions() override { Appels.push_back("criteres"); }
  void ViderNumerosCoursDeBase(int32_t ANumeroBase) override {
    Appels.push_back("cours " + std::to_string(ANumeroBase));
  }
  std::vector<std::string> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFermetureEssai, IFermetureBaseDomaine>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Registered for the scope of a test, whatever its end.
struct TFermetureInscrite {
  TFermetureInscrite() : Fermeture(new TFermetureEssai()), Interface(Fermeture->CommeInterface()) {
    TSingletonDictionnaireExtensions::AjouterExtension(IFermetureBaseDomaine::IID, Interface);
  }
  ~TFermetureInscrite() { TSingletonDictionnaireExtensions::SupprimerExtension(IFermetureBaseDomaine::IID); }
  TFermetureEssai* Fermeture;
  IPtr<IInterface> Interface;
};

// Closing resets the lists criteria even without a base; a loaded base's rank
// also loses its course numbers, and so does the rank of a base whose read
// failed.
TEST(GestionnaireFichier, FermetureEtLectureRateeRemettentLeDomaineAZero) {
  TFermetureInscrite inscrite;
  std::vector<std::string>& appels = inscrite.Fermeture->Appels;
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  TDossierEssai dossier;
  {
    TGestionnaireFichier gestionnaire(Chaine(), nullptr, nullptr);
    EXPECT_TRUE(gestionnaire.Fermer());
    EXPECT_EQ(appels, std::vector<std::string>({"criteres"}));
  }
  {
    appels.clear();
    TBaseFluxEssai base;
    base.Creer(dossier.Chemin(), 3);
    base.Base->DebuterOperation(onb_Chargee);
    IPtr<IInstanciateurBase> donne(new TInstanciateurDonne(base));
    ASSERT_EQ(liste->GetNetBase(6, donne), base.Base.get());
    TIHMEssai ihm;
    TGestionnaireFichier gestionnaire(Chaine(), base.Base.get(), &ihm);
    // The list of open bases freed the base with its rank.
    base.Base.release();
    base.BaseXi.release();
    EXPECT_TRUE(gestionnaire.Fermer());
    EXPECT_EQ(appels, std::vector<std::string>({"criteres", "cours 6"}));
    EXPECT_FALSE(liste->NetBaseAssignee(6));
    EXPECT_EQ(gestionnaire.NetBase(), nullptr);
  }
  {
    appels.clear();
    TBaseFluxEssai base;
    base.Base->SetListeNetFormatterClass(
        IPtr<IListeNetFormatterClass>(new TLecteursEssai(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 1}))));
    IPtr<IInstanciateurBase> donne(new TInstanciateurDonne(base));
    ASSERT_EQ(liste->GetNetBase(5, donne), base.Base.get());
    Ecrire(dossier.Chemin() + u"Autre.vlm");
    TIHMEssai ihm;
    TGestionnaireFichier gestionnaire(dossier.Chemin() + u"Autre.vlm", base.Base.get(), &ihm);
    base.Base.release();
    base.BaseXi.release();
    EXPECT_FALSE(gestionnaire.LireLaBase(false, Chaine()));
    EXPECT_EQ(appels, std::vector<std::string>({"criteres", "cours 5"}));
    EXPECT_FALSE(liste->NetBaseAssignee(5));
  }
  {
    // A failure while the base closes: the closing goes on, the rank is
    // freed and can hold another base.
    appels.clear();
    TBaseFluxEssai base;
    base.Creer(dossier.Chemin(), 3);
    base.Base->DebuterOperation(onb_Chargee);
    IPtr<IInstanciateurBase> donne(new TInstanciateurDonne(base));
    ASSERT_EQ(liste->GetNetBase(7, donne), base.Base.get());
    struct TGestionnaireFermetureRatee : TGestionnaireFichier {
      using TGestionnaireFichier::TGestionnaireFichier;
      void AvantFermeture() override { throw Exception(u"fermeture refusée"); }
    };
    TIHMEssai ihm;
    TGestionnaireFermetureRatee gestionnaire(Chaine(), base.Base.get(), &ihm);
    base.Base.release();
    base.BaseXi.release();
    EXPECT_TRUE(gestionnaire.Fermer());
    EXPECT_EQ(appels, std::vector<std::string>({"criteres", "cours 7"}));
    EXPECT_FALSE(liste->NetBaseAssignee(7));
    EXPECT_EQ(gestionnaire.NetBase(), nullptr);
  }
  {
    // A file no reader knows: nothing was ever read, the criteria go back all
    // the same.
    appels.clear();
    Ecrire(dossier.Chemin() + u"Texte.vlm", "ceci n'est pas une base");
    TBaseFluxEssai base;
    TIHMEssai ihm;
    TGestionnaireFichier gestionnaire(dossier.Chemin() + u"Texte.vlm", base.Base.get(), &ihm);
    EXPECT_FALSE(gestionnaire.LireLaBase(false, Chaine()));
    EXPECT_EQ(appels, std::vector<std::string>({"criteres"}));
  }
}

// A hook that writes down whether its table was emptied, and freed, under
// the bases' exclusive side.
class TTemoinExclusif : public THookXi {
 public:
  struct TVu {
    bool Videe = false;
    bool VideeSousExclusif = false;
    bool Liberee = false;
    bool LibereeSousExclusif = false;
  };
  TTemoinExclusif(TXi* AXi, TVu& AVu) : THookXi(AXi), FVu(AVu) { AXi->AjouterHook(this); }
  ~TTemoinExclusif() override {
    FVu.Liberee = true;
    FVu.LibereeSousExclusif = EcritureBaseEnCours();
  }
  void Vidage() override {
    FVu.Videe = true;
    FVu.VideeSousExclusif = EcritureBaseEnCours();
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  TVu& FVu;
};

// The published base closed while the space server's request threads exist
// (the main server ended an exclusive mode: the base is closed and read
// again, the publication still running): its tables are emptied and freed
// while no page reads them.
TEST(GestionnaireFichier, FermetureSousLeCoteExclusifPendantLaPublication) {
  TFermetureInscrite inscrite;
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  TDossierEssai dossier;
  TBaseFluxEssai base;
  base.Creer(dossier.Chemin(), 3);
  base.Base->DebuterOperation(onb_Chargee);
  IPtr<IInstanciateurBase> donne(new TInstanciateurDonne(base));
  ASSERT_EQ(liste->GetNetBase(6, donne), base.Base.get());
  TXiClientServeur_* table = base.BaseXi->GetTableParRang(0);
  ASSERT_TRUE(table->LueParLesFils());
  TTemoinExclusif::TVu vu;
  new TTemoinExclusif(table, vu);
  // The slots a space server's pool reserves for its threads.
  const TSlotFil fil;
  TIHMEssai ihm;
  TGestionnaireFichier gestionnaire(Chaine(), base.Base.get(), &ihm);
  base.Base.release();
  base.BaseXi.release();
  EXPECT_TRUE(gestionnaire.Fermer());
  EXPECT_TRUE(vu.Videe);
  EXPECT_TRUE(vu.VideeSousExclusif);
  EXPECT_TRUE(vu.Liberee);
  EXPECT_TRUE(vu.LibereeSousExclusif);
  EXPECT_FALSE(liste->NetBaseAssignee(6));
}

TEST(GestionnaireFichier, InstanciateurDesClients) {
  TInstanciateurGestionnaireFichierClients::Enregistrer();
  std::unique_ptr<TGestionnaireFichier> gestionnaire =
      TGestionnaireFichier::CreerDepuisApplication(Chaine(), nullptr, nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
  EXPECT_NE(dynamic_cast<TGestionnaireFichierClients*>(gestionnaire.get()), nullptr);
  gestionnaire = TGestionnaireFichier::CreerDepuisApplication(Chaine(), nullptr, nullptr);
  EXPECT_EQ(dynamic_cast<TGestionnaireFichierClients*>(gestionnaire.get()), nullptr);
}

}  // namespace GestionnaireFichierTest
