#include "datacore/NetFichier.h"

#include <algorithm>
#include <memory>

#include "datacore/CommandeModification.h"
#include "datacore/ComportementCS.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/Progression.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Fichier.h"
#include "platform/Encodage.h"
#include "platform/Format.h"
#include "platform/InfosFichiers.h"
#include "platform/OperationsFichiers.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)

namespace {

TypeVersion TroisNumeros(const TypeVersion& AVersion) { return Type_ProduitMorvaneKelsa::TronquerVersion(AVersion, 3); }

// The parent of a failure that passes as it came: created with ATitre when
// there is none yet, then made the exception's result around its own.
void AttacherSous(EResultat& AException, IPtr<IResultat>& AParent, const Chaine& ATitre) {
  if (!AParent) AParent = NouvelleErreur(ATitre);
  AException.AjouterResultatParent(AParent);
}

}  // namespace

// -------------------------------------------------------------- TNetFichier

MK_DEFINIR_CLASSE(TNetFichier, TObjetInterfacable, nullptr)

TNetFichier::TNetFichier(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter, const Chaine& AExtension)
    : TObjetInterfacable(false),
      FExtension(AExtension),
      FClasseFormatter(AClasseFormatter),
      FNetBase(ANetBase),
      FContexte(new TContexteSerialisationNetBase(ANetBase)) {}

TNetFichier::~TNetFichier() {
  if (FNetBase != nullptr) FNetBase->RetirerFichier(this);
  // Data outlive their file in some orders of destruction: they must not
  // call back into a file that is gone.
  for (TCustomNetDonnee* donnee : FDonnees)
    donnee->OnDelete().Remove(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerDonnee));
  FDonnees.clear();
  FFormatterLecture.reset();
  FFormatterEcriture.reset();
  delete FFichierReseau;
  FFichierReseau = nullptr;
}

bool TNetFichier::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetFichier, INetFichier, INetFichierBase, INetEnvoiPartiel>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TNetFichier::EstFichierParametres() { return false; }

// ---- names

Chaine TNetFichier::GetExtension() { return FExtension; }

void TNetFichier::SetExtension(const Chaine& AExtension) {
  FExtension = AExtension;
  if (!FNomComplet.empty()) FNomComplet = NetBaseChemins::ChangerExtension(FNomComplet, AExtension);
}

Chaine TNetFichier::GetNomComplet() { return FNomComplet; }

void TNetFichier::SetNomFichier(const Chaine& APath, bool APrendreExtension, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (APath.empty()) return;
  if (APrendreExtension) {
    const Chaine extension = NetBaseChemins::Extension(APath);
    if (!extension.empty()) FExtension = extension;
  }
  FNomComplet = NetBaseChemins::ChangerExtension(APath, FExtension);
}

bool TNetFichier::Existe() {
  TInfosEntree infos;
  return !FNomComplet.empty() && LireInfosEntree(FNomComplet, infos, false);
}

bool TNetFichier::Supprimer() {
  TInfosEntree infos;
  if (FNomComplet.empty() || !LireInfosEntree(FNomComplet, infos, false)) return true;
  if (infos.EstRepertoire) return SupprimerRepertoire(FNomComplet);
  return SupprimerFichier(FNomComplet);
}

// ---- opened file

IPtr<IFormatter> TNetFichier::GetFormatterFichierReseau() {
  if (FFichierReseau == nullptr || FFichierReseau->GetFormatter() == nullptr) return nullptr;
  return IPtr<IFormatter>(FFichierReseau->GetFormatter());
}

TFichierReseau* TNetFichier::GetFichierReseau() { return FFichierReseau; }

void TNetFichier::SetFichierReseau(TFichierReseau* AFichierReseau) { FFichierReseau = AFichierReseau; }

TNetBase* TNetFichier::GetNetBase() { return FNetBase; }

void TNetFichier::SetListeNetFormatterClass(IListeNetFormatterClass* AListe) { FListeNetFormatterClass = AListe; }

void TNetFichier::OuvrirFichierReseau(bool ARetry, bool ARemplacer, bool ACreer, TypeModeOuvertureFichier AMode) {
  auto* fichier = new TFichierReseau(FNomComplet, ARetry, ARemplacer, ACreer, FClasseFormatter, AMode);
  delete FFichierReseau;
  FFichierReseau = fichier;
}

TCustomFormatterClass TNetFichier::ClasseMemoire() const {
  return FClasseFormatter != nullptr ? FClasseFormatter : ClasseFormatter<TBinaryFormatter>();
}

void TNetFichier::Creer(TypeModeOuvertureFichier AMode, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  Fermer();
  try {
    OuvrirFichierReseau(false, true, true, AMode);
  } catch (const Exception&) {
    AErreur = NouvelleErreur(Format(LoadResString(rsImpossibleCreerFichier), {FNomComplet}));
  }
}

void TNetFichier::Ouvrir(TypeModeOuvertureFichier AMode, bool ARetry, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (FFichierReseau != nullptr) return;
  if (!Existe()) {
    AErreur = NouvelleErreur(Format(LoadResString(rsFichierNExistePas), {FNomComplet}));
    return;
  }
  try {
    OuvrirFichierReseau(ARetry, false, false, AMode);
  } catch (const Exception&) {
    AErreur = NouvelleErreur(Format(LoadResString(rsImpossibleOuvrirFichier), {FNomComplet}));
  }
}

void TNetFichier::Fermer() {
  delete FFichierReseau;
  FFichierReseau = nullptr;
}

void TNetFichier::Flush() {
  FCommandesAjoutees = false;
  if (FFichierReseau != nullptr && !FFichierReseau->Flush())
    throw EExceptionEcritureFichierPhysique(
        NouvelleErreur(Format(LoadResString(rsFlushFichierImpossible), {FNomComplet})));
}

void TNetFichier::VerifierOuvert(bool AReouvertureAutorisee) {
  if (FFichierReseau != nullptr && FFichierReseau->EstValide()) return;
  if (!AReouvertureAutorisee) throw EExceptionEcritureFichier(NouvelleErreur(LoadResString(rsFichierOuvertInvalide)));
  Fermer();
  IPtr<IResultat> erreur;
  Ouvrir(FNetBase != nullptr ? FNetBase->GetModeOuvertureCourant() : GOF_LectureEcriture, false, erreur);
  if (!erreur) return;
  IPtr<IResultat> parent;
  AjouterErreur(erreur, parent, LoadResString(rsReouvertureFichierImpossible));
  throw EExceptionEcritureFichier(parent);
}

int64_t TNetFichier::Taille() {
  int64_t taille = 0;
  if (FFichierReseau != nullptr && FFichierReseau->GetStream() != nullptr)
    taille = FFichierReseau->GetStream()->GetSize();
  else if (Existe())
    taille = TFile::GetSize(FNomComplet);
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetClasseCourante() : nullptr;
  if (classe != nullptr) {
    TBinaryFormatter vide(TEncoding::UTF8(), true, nullptr, false, nullptr);
    const std::unique_ptr<TNetFormatter> formatter(classe->CreateSurFormatter(&vide));
    taille += formatter->GetTailleEntete();
  }
  return taille;
}

int32_t TNetFichier::ValeurFormat() { return 0; }

// ---- data

int32_t TNetFichier::NbDonnees() { return static_cast<int32_t>(FDonnees.size()); }

TCustomNetDonnee* TNetFichier::GetDonnee(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= NbDonnees()) return nullptr;
  return FDonnees[static_cast<size_t>(AIndex)];
}

void TNetFichier::AjouterDonnee(TCustomNetDonnee* ADonnee) {
  if (ADonnee == nullptr || std::find(FDonnees.begin(), FDonnees.end(), ADonnee) != FDonnees.end()) return;
  FDonnees.push_back(ADonnee);
  ADonnee->OnDelete().Add(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerDonnee));
}

void TNetFichier::RetirerDonnee(TCustomNetDonnee* ADonnee) {
  FDonnees.erase(std::remove(FDonnees.begin(), FDonnees.end(), ADonnee), FDonnees.end());
}

bool TNetFichier::EstAOuvrir() {
  TypeVersion versionDonnees;
  if (FNetBase != nullptr) versionDonnees = FNetBase->GetVersionDonnees();
  const TypeVersion donnees = TroisNumeros(versionDonnees);
  if (EstFichierParametres() || FDonnees.empty())
    return Type_ProduitMorvaneKelsa::VersionInferieureOuEgale(TroisNumeros(FVersion), donnees);
  return std::any_of(FDonnees.begin(), FDonnees.end(), [&](TCustomNetDonnee* ADonnee) {
    return Type_ProduitMorvaneKelsa::VersionInferieureOuEgale(TroisNumeros(ADonnee->GetVersionExistence()), donnees);
  });
}

// ---- partial send

void TNetFichier::CommencerEnvoiPartiel() {
  for (TCustomNetDonnee* donnee : FDonnees) donnee->CommencerEnvoiPartiel();
}

void TNetFichier::FinirEnvoiPartiel() {
  for (TCustomNetDonnee* donnee : FDonnees) donnee->FinirEnvoiPartiel();
}

bool TNetFichier::GetEnvoiPartiel() { return FEnvoiPartiel; }

void TNetFichier::SetEnvoiPartiel(bool AEnvoiPartiel) {
  FEnvoiPartiel = AEnvoiPartiel;
  for (TCustomNetDonnee* donnee : FDonnees) donnee->SetEnvoiPartiel(AEnvoiPartiel);
}

// ---- copies

void TNetFichier::Copier(const Chaine& ADestination, bool ACopieFichier, IPtr<IResultat>& AErreur,
                         bool APrendreExtension) {
  AErreur.reset();
  const Chaine destination = APrendreExtension ? NetBaseChemins::ChangerExtension(ADestination, FExtension) : ADestination;
  try {
    if (Existe() && ACopieFichier) {
      if (NetFormatter::CopierFichier(FNomComplet, destination, true)) return;
    } else if (!ACopieFichier && FFichierReseau != nullptr) {
      // Through the atomic writer: a copy that fails on the way leaves what
      // was at the destination whole.
      TMemoryStream image;
      image.CopyFrom(*FFichierReseau->GetStream(), 0);
      image.SaveToFile(destination);
      return;
    }
  } catch (const Exception&) {
    // Reported below as the copy's failure.
  }
  AErreur = NouvelleErreur(Format(LoadResString(rsImpossibleCopierFichier), {FNomComplet, destination}));
}

void TNetFichier::PreparerCopie(const Chaine& ADestination, bool APrendreExtension, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const Chaine destination = APrendreExtension ? NetBaseChemins::ChangerExtension(ADestination, FExtension) : ADestination;
  TInfosEntree infos;
  if (!LireInfosEntree(destination, infos, false)) return;
  try {
    const std::unique_ptr<TFichierReseau> vide(
        new TFichierReseau(destination, false, true, true, FClasseFormatter, GOF_LectureEcriture));
  } catch (const Exception&) {
    AErreur = NouvelleErreur(Format(LoadResString(rsImpossibleCopierFichier), {FNomComplet, destination}));
  }
}

void TNetFichier::EcrireDansFluxAgglomere(IBinaryFormatter* AFormatter) {
  if (FFichierReseau != nullptr) {
    AFormatter->WriteStream(FFichierReseau->GetStream());
    return;
  }
  const std::unique_ptr<TFichierReseau> lecture(
      new TFichierReseau(FNomComplet, true, false, false, FClasseFormatter, GOF_LectureSeule));
  AFormatter->WriteStream(lecture->GetStream());
}

bool TNetFichier::ParcourirContenu(const std::function<void(const Chaine&, TStream*)>& AVisiteur) {
  if (FFichierReseau == nullptr) return false;
  if (Existe()) AVisiteur(FNomComplet, FFichierReseau->GetStream());
  return true;
}

// ---- reading

void TNetFichier::Lire(TypeEnsembleString& ANomsLus, IProgression* AProgression, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (!EstAOuvrir()) {
    const TypeVersion versionDonnees = FNetBase != nullptr ? FNetBase->GetVersionDonnees() : TypeVersion();
    AErreur = NouvelleErreur(Format(LoadResString(rsFichierPasALire),
                                    {FNomComplet, Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(
                                                      versionDonnees, u".", 0)}));
    return;
  }
  const Chaine titre = Format(LoadResString(rsLireErreurLecture), {FNomComplet});
  const bool agglomere = FNetBase != nullptr && FNetBase->EstOperationEnCours(onb_LectureFluxAgglomere);
  const bool import = FNetBase != nullptr && FNetBase->EstOperationEnCours(onb_ImportFluxAgglomere);
  IPtr<IResultat> erreurLecture;
  auto terminer = [&]() {
    if (FNetBase != nullptr) FNetBase->SetTranslateurAncienNom(nullptr);
    FFormatterLecture.reset();
  };
  try {
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->ChercherClasse(this) : nullptr;
    if (classe == nullptr)
      throw EExceptionFormatFichierInconnu(NouvelleErreur(LoadResString(rsLireFormatFichierInconnu)));
    if (agglomere && EstFichierParametres()) {
      TNetFormatterClass classeEntete = nullptr;
      TypeVersion version;
      TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
      if (FListeNetFormatterClass->LireVersion(FFichierReseau->GetFormatter(), FExtension, classeEntete, version,
                                               produit) == 1)
        FNetBase->SetProduit(produit);
    }
    FFormatterLecture.reset(classe->Create(this));
    FFormatterLecture->SetContexte(FContexte.get());
    if (FNetBase != nullptr && (!agglomere || import)) FNetBase->SetTranslateurAncienNom(FFormatterLecture.get());
    IPtr<IResultat> erreur;
    FFormatterLecture->LireEntete(erreur);
    AjouterErreur(erreur, erreurLecture, titre);
    if (AProgression != nullptr && agglomere && EstFichierParametres())
      AProgression->SetValeurMax(static_cast<uint32_t>(FNetBase->NbFichiers() + FNetBase->NbNetXi()));
    erreur.reset();
    LireDonnees(ANomsLus, AProgression, erreur);
    AjouterErreur(erreur, erreurLecture, titre);
    erreur.reset();
    LireCommandes(erreur);
    AjouterErreur(erreur, erreurLecture, titre);
  } catch (const EExceptionLectureCommandesSurConversion&) {
    terminer();
    throw;
  } catch (const EExceptionAbandonLecture&) {
    terminer();
    throw;
  } catch (const EExceptionFichierManquant&) {
    terminer();
    throw;
  } catch (EExceptionFormatFichierInconnu& e) {
    terminer();
    AttacherSous(e, erreurLecture, titre);
    throw;
  } catch (EExceptionNet& e) {
    terminer();
    AjouterErreur(ResultatOuErreur(e), erreurLecture, titre);
    throw EExceptionLectureFichier(erreurLecture);
  } catch (const Exception& e) {
    terminer();
    AjouterErreur(NouvelleErreur(e.Message()), erreurLecture, titre);
    throw EExceptionLectureFichier(erreurLecture);
  }
  terminer();
  AErreur = erreurLecture;
}

void TNetFichier::LireDonnees(TypeEnsembleString& ANomsLus, IProgression* AProgression, IPtr<IResultat>& AErreur) {
  const Chaine titre = LoadResString(rsErreurLectureDonnees);
  IPtr<IResultat> erreurDonnees;
  while (FFormatterLecture->EstDonneeSuivante()) {
    TObject* objet = nullptr;
    IPtr<IResultat> erreur;
    try {
      FFormatterLecture->LireNetDonnee(objet, erreur);
    } catch (const EExceptionAbandonLecture&) {
      throw;
    } catch (EExceptionNet& e) {
      AjouterErreur(ResultatOuErreur(e), erreurDonnees, titre);
      throw EExceptionLectureFichier(erreurDonnees);
    } catch (const Exception& e) {
      AjouterErreur(NouvelleErreur(e.Message()), erreurDonnees, titre);
      throw EExceptionLectureFichier(erreurDonnees);
    }
    if (auto* donnee = dynamic_cast<TCustomNetDonnee*>(objet)) {
      Chaine nomClasse;
      donnee->GetNomClasseTable(nomClasse);
      if (!nomClasse.empty()) ANomsLus.Ajouter(nomClasse);
    }
    AjouterErreur(erreur, erreurDonnees, titre);
    if (AProgression != nullptr) AProgression->Avancer(1);
  }
  AErreur = erreurDonnees;
}

void TNetFichier::LireCommandes(IPtr<IResultat>& AErreur) {
  const Chaine titre = Format(LoadResString(rsErreurLectureCommandes), {FNomComplet});
  IPtr<IResultat> erreurCommandes;
  bool premiere = true;
  while (FFormatterLecture->EstCommandeSuivante()) {
    if (premiere) {
      premiere = false;
      // Commands are replayed only on data of the program's own version: on
      // older data they would meet records they were not written for.
      TypeVersion programme;
      if (FNetBase != nullptr) programme = FNetBase->GetVersionProgramme();
      const TypeVersion donnees = FNetBase != nullptr ? FNetBase->GetVersionDonnees() : TypeVersion();
      if (FNetBase != nullptr && Type_ProduitMorvaneKelsa::VersionInferieure(TroisNumeros(donnees), TroisNumeros(programme)))
        throw EExceptionLectureCommandesSurConversion(
            NouvelleErreur(Format(LoadResString(rsCommandesSurConversion), {FNomComplet})));
    }
    TObject* objet = nullptr;
    try {
      IPtr<IResultat> erreur;
      FFormatterLecture->LireCommande(objet, erreur);
      AjouterErreur(erreur, erreurCommandes, titre);
      const std::unique_ptr<TObject> commande(objet);
      objet = nullptr;
      if (auto* modification = dynamic_cast<TCommandeModification*>(commande.get())) {
        IPtr<IResultat> resultat;
        modification->Envoyer(TComportementLocal::Classe(), 0, resultat);
        AjouterErreur(resultat, erreurCommandes, titre);
      }
    } catch (const EExceptionAbandonLecture&) {
      throw;
    } catch (EExceptionNet& e) {
      AjouterErreur(ResultatOuErreur(e), erreurCommandes, titre);
      throw EExceptionLectureFichier(erreurCommandes);
    } catch (const Exception& e) {
      AjouterErreur(NouvelleErreur(e.Message()), erreurCommandes, titre);
      throw EExceptionLectureFichier(erreurCommandes);
    }
  }
  AErreur = erreurCommandes;
}

// ---- writing

void TNetFichier::Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression, bool ARetry,
                         IPtr<IResultat>& AErreur) {
  AErreur.reset();
  try {
    EcrireSansRetry(ADestination, AProgression, AErreur);
  } catch (EExceptionEcritureFichierPhysique& e) {
    if (!ARetry) {
      AErreur = NouvelleErreur(e.Message());
      throw;
    }
    // The disk refused the bytes: the file may have been closed under us;
    // one more attempt on a reopened file.
    if (ADestination == nullptr) VerifierOuvert(true);
    Ecrire(ADestination, AProgression, false, AErreur);
  }
}

void TNetFichier::EcrireSansRetry(IBinaryFormatter* ADestination, IProgression* AProgression,
                                  IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (ADestination == nullptr && FFichierReseau == nullptr) VerifierOuvert(true);
  const Chaine titre = Format(LoadResString(rsEcrireErreurSurEcriture), {FNomComplet});
  // The content is produced in memory first: the real file is replaced only
  // once it is complete and every step went without error.
  TFichierReseau* reel = FFichierReseau;
  auto* image = new TMemoryStream();
  auto* memoire = new TFichierReseau(image, ClasseMemoire(), true);
  FFichierReseau = memoire;
  auto terminer = [&]() {
    FFormatterEcriture.reset();
    FFichierReseau = reel;
    delete memoire;
    if (ADestination == nullptr && Supports<INetFichierParametres>(CommeInterface())) Flush();
  };
  IPtr<IResultat> erreurEcriture;
  try {
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetClasseCourante() : nullptr;
    if (classe == nullptr) {
      terminer();
      AErreur = NouvelleErreur(LoadResString(rsEcrireAucuneClasseEcriture));
      return;
    }
    FFormatterEcriture.reset(classe->Create(this));
    FFormatterEcriture->SetContexte(FContexte.get());
    TStream* flux = memoire->GetStream();
    flux->SetPosition(0);
    IPtr<IResultat> erreur;
    FFormatterEcriture->EcrireEntete(erreur);
    AjouterErreur(erreur, erreurEcriture, titre);
    const Chaine titreDonnee = Format(LoadResString(rsErreurEcritureDonnee), {FNomComplet});
    IPtr<IResultat> erreurDonnees;
    for (TCustomNetDonnee* donnee : FDonnees) {
      erreur.reset();
      FFormatterEcriture->EcrireNetDonnee(donnee, erreur);
      AjouterErreur(erreur, erreurDonnees, titreDonnee);
      if (AProgression != nullptr) AProgression->Avancer(1);
    }
    AjouterErreur(erreurDonnees, erreurEcriture, titre);
    if (ADestination != nullptr) {
      ADestination->WriteStream(flux);
    } else if (!erreurEcriture) {
      // A datum that reported an error left a hole in the image: the file
      // keeps its content, and the error goes back to the caller. A complete
      // image replaces the file whole (a new file takes its name), so that a
      // full disk, a crash or a kill leave the old content or the new one,
      // never a part.
      try {
        reel->RemplacerContenu(*image);
      } catch (const Exception& e) {
        throw EExceptionEcritureFichierPhysique(NouvelleErreur(e.Message()));
      }
    }
  } catch (EExceptionEcritureFichierPhysique& e) {
    AttacherSous(e, erreurEcriture, titre);
    terminer();
    throw;
  } catch (EExceptionNet& e) {
    AjouterErreur(ResultatOuErreur(e), erreurEcriture, titre);
    terminer();
    throw EExceptionEcritureFichier(erreurEcriture);
  } catch (const Exception& e) {
    AjouterErreur(NouvelleErreur(e.Message()), erreurEcriture, titre);
    terminer();
    throw EExceptionEcritureFichier(erreurEcriture);
  }
  terminer();
  AErreur = erreurEcriture;
}

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (FFichierReseau == nullptr)
    throw EExceptionEcritureFichier(NouvelleErreur(Format(LoadResString(rsEcrireCommandesErreur), {FNomComplet})));
  TFichierReseau* reel = FFichierReseau;
  auto* memoire = new TFichierReseau(new TMemoryStream(), ClasseMemoire(), true);
  FFichierReseau = memoire;
  auto terminer = [&]() {
    FFormatterEcriture.reset();
    FFichierReseau = reel;
    delete memoire;
    FCommandesAjoutees = true;
  };
  try {
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetClasseCourante() : nullptr;
    if (classe == nullptr) {
      AErreur = NouvelleErreur(LoadResString(rsLireFormatFichierInconnu));
    } else {
      FFormatterEcriture.reset(classe->Create(this));
      FFormatterEcriture->SetContexte(FContexte.get());
      const Chaine titre = Format(LoadResString(rsEcrireCommandesErreur), {FNomComplet});
      for (TCommandeModification* commande : ACommandes) {
        IPtr<IResultat> erreur;
        FFormatterEcriture->EcrireCommande(commande, erreur);
        AjouterErreur(erreur, AErreur, titre);
      }
      // A command the formatter refused may have left part of itself in the
      // image: nothing is appended then, and the error goes back.
      if (!AErreur) AjouterEnFin(*reel->GetStream(), *memoire->GetStream());
    }
  } catch (const EExceptionEcritureFichier&) {
    terminer();
    throw;
  } catch (const EWriteError&) {
    terminer();
    throw;
  } catch (const Exception& e) {
    terminer();
    throw EExceptionEcritureFichier(NouvelleErreur(e.Message()));
  }
  terminer();
}

void TNetFichier::AjouterEnFin(TStream& AFichier, TStream& AAjout) {
  const int64_t fin = AFichier.Seek(0, TSeekOrigin::soEnd);
  try {
    const int64_t copies = AFichier.CopyFrom(AAjout, 0);
    if (copies < AAjout.GetSize())
      throw EExceptionEcritureFichier(
          NouvelleErreur(Format(LoadResString(rsCopieIncomplete), {FNomComplet, copies, AAjout.GetSize()})));
  } catch (const Exception&) {
    // Half a command at the end would make the whole file read as damaged:
    // the file goes back to its length before the append.
    try {
      AFichier.SetSize(fin);
    } catch (const Exception&) {
      // The failure reported is the append's, which passes below; a disk
      // that refuses even this leaves the next read to report the cut.
    }
    throw;
  }
}

// ---------------------------------------------------- TNetFichierParametres

MK_DEFINIR_CLASSE(TNetFichierParametres, TNetFichier, nullptr)

TNetFichierParametres::TNetFichierParametres(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter,
                                             const Chaine& AExtension)
    : TNetFichier(ANetBase, AClasseFormatter, AExtension) {}

bool TNetFichierParametres::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetFichierParametres, INetFichierParametres>(this, AIID, AObj) ||
         TNetFichier::ChercherInterface(AIID, AObj);
}

bool TNetFichierParametres::EstFichierParametres() { return true; }

void TNetFichierParametres::LireParametres(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetFichierParametres::EcrireParametres(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

// --------------------------------------------- TInfosFichierEnregistrerSous

void TInfosFichierEnregistrerSous::InitChoixImpose(const Chaine& ANomFichierControle,
                                                   bool ASuppressionFichiersResiduels) {
  FChoixUtilisateur = false;
  FInitialDir.clear();
  FNomFichierControle = ANomFichierControle;
  FSuppressionFichiersResiduels = ASuppressionFichiersResiduels;
}

void TInfosFichierEnregistrerSous::InitChoixUtilisateur(const Chaine& AInitialDir) {
  FChoixUtilisateur = true;
  FInitialDir = AInitialDir;
  FNomFichierControle.clear();
  FSuppressionFichiersResiduels = false;
}
