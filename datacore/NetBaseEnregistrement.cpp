// The persistent base's writes and moves of its files: the full write,
// saving under another name, saving a copy, copying and deleting the base
// with its companion files, the per-user parameter files, the agglomerated
// stream, the read-stream providers and the network-processing brackets.
#include <algorithm>
#include <memory>

#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/NetNotifiantReseau.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/FichiersUtilisateursBase.h"
#include "foundation/FluxEnPlace.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/CheminsSysteme.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/ParcoursRepertoire.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace {

bool ContientSansCasse(const std::vector<Chaine>& AListe, const Chaine& AValeur) {
  return std::any_of(AListe.begin(), AListe.end(), [&](const Chaine& AElement) { return SameText(AElement, AValeur); });
}

void EnleverSansCasse(std::vector<Chaine>& AListe, const Chaine& AValeur) {
  AListe.erase(std::remove_if(AListe.begin(), AListe.end(),
                              [&](const Chaine& AElement) { return SameText(AElement, AValeur); }),
               AListe.end());
}

}  // namespace

// ---- Read-stream providers ------------------------------------------------------

MK_DEFINIR_CLASSE(TFournisseurFluxLecture, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture, nullptr)
MK_DEFINIR_CLASSE(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture, nullptr)

TFournisseurFluxLecture::TFournisseurFluxLecture() : TObjetInterfacable(true) {}

TFournisseurFluxLecture::~TFournisseurFluxLecture() {
  // The files outlive their read: whatever was not given back is now.
  while (!FPreparations.empty()) Retirer(FPreparations.front().Fichier);
}

bool TFournisseurFluxLecture::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFournisseurFluxLecture, IFournisseurFluxLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TFournisseurFluxLecture::UnFichierParPreparation() { return false; }

void TFournisseurFluxLecture::Preparer(const std::vector<TNetFichier*>& AFichiers) {
  std::vector<std::pair<TNetFichier*, std::unique_ptr<TFichierReseau>>> copies;
  for (TNetFichier* fichier : AFichiers) {
    const bool prepare = std::any_of(FPreparations.begin(), FPreparations.end(),
                                     [&](const Preparation& APreparation) { return APreparation.Fichier == fichier; });
    if (prepare) continue;
    auto* flux = new TFluxMemoireEnPlace();
    std::unique_ptr<TFichierReseau> copie(new TFichierReseau(flux, ClasseFormatter<TBinaryFormatter>(), true));
    Remplir(*flux, fichier);
    flux->SetPosition(0);
    copies.emplace_back(fichier, std::move(copie));
    if (UnFichierParPreparation()) break;
  }
  for (auto& [fichier, copie] : copies) {
    FPreparations.push_back({fichier, fichier->GetFichierReseau(), copie.get()});
    fichier->SetFichierReseau(copie.release());
  }
}

void TFournisseurFluxLecture::Restaurer(const std::vector<TNetFichier*>& AFichiers) {
  for (TNetFichier* fichier : AFichiers) Retirer(fichier);
}

void TFournisseurFluxLecture::Retirer(TNetFichier* AFichier) {
  const auto it = std::find_if(FPreparations.begin(), FPreparations.end(),
                               [&](const Preparation& APreparation) { return APreparation.Fichier == AFichier; });
  if (it == FPreparations.end()) return;
  const Preparation preparation = *it;
  FPreparations.erase(it);
  if (AFichier->GetFichierReseau() == preparation.Copie) {
    AFichier->SetFichierReseau(preparation.Propre);
    delete preparation.Copie;
  } else {
    // The file closed or replaced the copy meanwhile (and freed it): what it
    // holds now is its opened file, and the one set aside is no longer used.
    delete preparation.Propre;
  }
}

void TFournisseurFluxLectureFichiersVerrouilles::Remplir(TMemoryStream& AFlux, TNetFichier* AFichier) {
  TFichierReseau* fichierReseau = AFichier->GetFichierReseau();
  if (!fichierReseau) {
    const Chaine message = Format(LoadResString(rsNetBaseFichierNonVerrouille), {AFichier->GetNomComplet()});
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(message)));
  }
  TStream* source = fichierReseau->GetStream();
  const int64_t taille = source->GetSize();
  source->SetPosition(0);
  const int64_t copie = AFlux.CopyFrom(*source, taille);
  if (copie < taille)
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(Format(
        LoadResString(rsNetBaseCopieIncomplete), {AFichier->GetNomComplet(), copie, taille}))));
}

TFournisseurFluxLectureFluxAgglomere::TFournisseurFluxLectureFluxAgglomere(TBinaryFormatterWithSize* AFormatter)
    : FFormatter(AFormatter) {}

void TFournisseurFluxLectureFluxAgglomere::Remplir(TMemoryStream& AFlux, TNetFichier*) {
  // A formatter that does not raise answers -1: the block is missing all the same.
  // The agglomerated stream outlives the read of its files: a block in
  // memory is read where it lies rather than copied file by file.
  auto* enPlace = dynamic_cast<TFluxMemoireEnPlace*>(&AFlux);
  const int32_t lus = enPlace != nullptr ? LireFluxEnPlace(*FFormatter, *enPlace) : FFormatter->ReadStream(&AFlux);
  if (lus < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
}

bool TFournisseurFluxLectureFluxAgglomere::UnFichierParPreparation() { return true; }

// ---- Paths of the companion files -------------------------------------------------

const std::vector<Chaine>& TNetBase::GetExtensionsExclues() {
  static const std::vector<Chaine> extensions{u".sem", u".bak", u".tmp", u".zip",
                                              u".sav", u".ivb", u".arch", u".cfg"};
  return extensions;
}

Chaine TNetBase::DossierPropreBase(const Chaine& ANomBase) {
  const Chaine chemin = AvecBarresObliques(ANomBase);
  return NetBaseChemins::Joindre(NetBaseChemins::Dossier(chemin), Trim(NetBaseChemins::NomSansExtension(chemin)));
}

Chaine TNetBase::DossierUtilisateurs(const Chaine& ANomBase) {
  return NetBaseChemins::Joindre(DossierPropreBase(ANomBase), u"UTILISATEURS");
}

void TNetBase::SupprimerDossierUtilisateurs(const Chaine& ANom) {
  const Chaine dossier = DossierUtilisateurs(ANom);
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(dossier, u"*", entrees)) return;
  for (const TEntreeRepertoire& entree : entrees)
    if (!entree.EstRepertoire) TFile::Delete(NetBaseChemins::Joindre(dossier, entree.Nom));
}

std::vector<Chaine> TNetBase::ListerFichiersAnnexes(const Chaine& ANomBase, const std::vector<Chaine>& AExtensions,
                                                    const std::vector<Chaine>& AFichiersExclus,
                                                    bool ADossierUtilisateurs, bool AExclusion) {
  std::vector<Chaine> annexes;
  const Chaine chemin = AvecBarresObliques(ANomBase);
  if (AExclusion || !AExtensions.empty()) {
    const Chaine dossier = NetBaseChemins::Dossier(chemin);
    const Chaine nom = NetBaseChemins::NomSansExtension(chemin);
    std::vector<TEntreeRepertoire> entrees;
    ListerRepertoire(dossier.empty() ? Chaine(u".") : dossier, u"*", entrees);
    for (const TEntreeRepertoire& entree : entrees) {
      if (entree.EstRepertoire || NetBaseChemins::NomSansExtension(entree.Nom) != nom) continue;
      const bool listee = ContientSansCasse(AExtensions, NetBaseChemins::Extension(entree.Nom));
      if (AExclusion ? listee : !listee) continue;
      const Chaine complet = NetBaseChemins::Joindre(dossier, entree.Nom);
      if (ContientSansCasse(AFichiersExclus, complet)) continue;
      annexes.push_back(complet);
    }
  }
  if (ADossierUtilisateurs) {
    const Chaine dossier = DossierUtilisateurs(chemin);
    std::vector<TEntreeRepertoire> entrees;
    if (ListerRepertoire(dossier, u"*", entrees))
      for (const TEntreeRepertoire& entree : entrees)
        if (!entree.EstRepertoire) annexes.push_back(NetBaseChemins::Joindre(dossier, entree.Nom));
  }
  return annexes;
}

// ---- Full write ----------------------------------------------------------------------

void TNetBase::Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression, IPtr<IResultat>& AErreur,
                      IGestionResultatVerrouillageFichier* AGestionnaire) {
  AErreur.reset();
  const Chaine titre = LoadResString(rsNetBaseErreurEcritureBase);
  const bool surFichiers = ADestination == nullptr;
  if (surFichiers) {
    TerminerOperation(onb_ConversionDonnees);
    if (FAnciensFichiers) {
      SupprimerAnciensFichiers(*FAnciensFichiers);
      FAnciensFichiers.reset();
    }
    DebuterOperation(onb_Ecriture);
  }
  try {
    if (AProgression) {
      AProgression->SetValeurMax(static_cast<uint32_t>(NbFichiers() + NbNetXi()));
      AProgression->Afficher();
    }
    if (surFichiers) {
      TypeModesOuverture modes{FModeOuvertureCourant};
      if (FModeOuvertureCourant == GOF_Aucun) GetModesOuvertureParDefaut(modes);
      VerrouillerFichiers(modes, cVerrouillageSaufFichierParametres | cVerrouillageSaufFichiersOuverts,
                          AGestionnaire);
    }
    for (size_t i = 0; i < FFichiers.size(); ++i) {
      IPtr<IResultat> erreur;
      FFichiers[i]->Ecrire(ADestination, AProgression, true, erreur);
      AjouterErreur(erreur, AErreur, titre);
      if (AProgression) AProgression->Avancer(1);
    }
    // A file that refused its content kept the old one: the session's
    // changes are not saved, and the session must go on saying so.
    if (!AErreur && !EstOperationEnCours(onb_EcritureSansSession)) GetSessionDeTravail()->SignalerEnregistrement();
    if (surFichiers && FModeClientServeur && FObservateurModification)
      FObservateurModification->SignalerModification(this);
  } catch (EExceptionNet& e) {
    if (surFichiers) TerminerOperation(onb_Ecriture);
    AjouterErreur(e.GetResultat(), AErreur, titre);
    throw EExceptionEcritureFichier(AErreur);
  } catch (const Exception& e) {
    if (surFichiers) TerminerOperation(onb_Ecriture);
    AjouterErreur(NouvelleErreur(e.Message()), AErreur, titre);
    throw EExceptionEcritureFichier(AErreur);
  }
  if (surFichiers) TerminerOperation(onb_Ecriture);
}

void TNetBase::Enregistrer(uint8_t AGenreUtilisateur, uint32_t ANumeroUtilisateur, IPtr<IResultat>& AErreur,
                           IGestionResultatVerrouillageFichier* AGestionnaire, int32_t AModeParametresUtilisateur,
                           IProgression* AProgression) {
  if (AProgression) AProgression->SetTexte(LoadResString(rsNetBaseEnregistrementEnCours));
  Ecrire(nullptr, AProgression, AErreur, AGestionnaire);
  if (AModeParametresUtilisateur == 2 || (AModeParametresUtilisateur == 1 && AParametresUtilisateur(1))) {
    try {
      EnregistrerParametresUtilisateur(AGenreUtilisateur, ANumeroUtilisateur, AProgression);
    } catch (const Exception&) {
      // The base is saved; the user's own settings are a convenience whose
      // failure does not undo it.
    }
  }
}

// ---- Saving under another name ---------------------------------------------------------

void TNetBase::EnregistrerSous(const TypeModesOuverture& AModes, IProgression* AProgression, IPtr<IResultat>& AErreur,
                               IGestionResultatVerrouillageFichier* AGestionnaire,
                               const TInfosFichierEnregistrerSous* AChoix, bool ADossierUtilisateurs, bool AExclusion,
                               const std::vector<Chaine>& AExtensions, uint32_t ANumeroUtilisateur,
                               uint8_t AGenreUtilisateur) {
  AErreur.reset();
  const bool avecAnciensFichiers = FAnciensFichiers != nullptr;
  const std::unique_ptr<TNetBase> copie(CreerCopie());
  const Chaine ancienNom = FNomBase;
  Chaine ancienFichierUtilisateur;
  std::vector<Chaine> annexes;
  if (!FNomBase.empty()) {
    GetFichierParametresUtilisateur(AGenreUtilisateur, ANumeroUtilisateur, ancienFichierUtilisateur);
    std::vector<Chaine> fichiersBase;
    for (TNetFichier* fichier : FFichiers) fichiersBase.push_back(fichier->GetNomComplet());
    annexes = ListerFichiersAnnexes(FNomBase, AExtensions, fichiersBase, ADossierUtilisateurs, AExclusion);
  }
  copie->DebuterOperation(onb_PreparationCopie);
  TypeModesOuverture modes = AModes;
  if (modes.empty()) GetModesOuvertureParDefaut(modes);

  Chaine nouveauNom;
  bool prepare = false;
  for (;;) {
    bool suppressionResidus = false;
    if (!AChoix || AChoix->FChoixUtilisateur) {
      if (!DemanderNomEnregistrerSous(AChoix ? AChoix->FInitialDir : Chaine(), nouveauNom, suppressionResidus))
        throw EExceptionAbandonUtilisateur(Chaine());
    } else {
      nouveauNom = AChoix->FNomFichierControle;
      suppressionResidus = AChoix->FSuppressionFichiersResiduels;
    }
    if (SameText(CheminComplet(nouveauNom), FNomBase)) break;
    copie->SetNomBase(nouveauNom, false);
    bool verrouille = copie->VerrouillerFichiers(modes, 0, AGestionnaire);
    if (verrouille && suppressionResidus) {
      copie->FermerFichiers();
      const std::vector<Chaine> residus =
          copie->ListerFichiersAnnexes(copie->GetNomBase(), {}, {}, false, true);
      copie->SupprimerFichiers();
      for (const Chaine& residu : residus) TFile::Delete(residu);
      verrouille = copie->VerrouillerFichiers(modes, 0, AGestionnaire);
    }
    if (verrouille) {
      prepare = true;
      break;
    }
    if (AChoix && AChoix->FChoixUtilisateur) continue;
    copie->LeverEchecVerrouillage();
  }

  if (prepare) DebuterOperation(onb_EnregistrementSous);
  try {
    if (prepare) {
      const bool memeNom = SameText(NetBaseChemins::ChangerExtension(copie->GetNomBase(),
                                                                     NetBaseChemins::Extension(FNomBase)),
                                    FNomBase);
      if (memeNom && FAnciensFichiers) FAnciensFichiers->push_back(FNomBase);
      FermerFichiers();
      SetNomBase(copie->GetNomBase(), false);
      // A base saved under another name is another base.
      NouvelIdentifiant();
      for (TNetFichier* fichier : FFichiers) {
        TNetFichier* fichierCopie = copie->GetFichierParExtension(fichier->GetExtension());
        if (!fichierCopie) continue;
        fichier->SetFichierReseau(fichierCopie->GetFichierReseau());
        fichierCopie->SetFichierReseau(nullptr);
      }
      if (FAnciensFichiers) {
        for (const Chaine& ancien : *FAnciensFichiers) EnleverSansCasse(annexes, ancien);
        if (!memeNom) FAnciensFichiers.reset();
      }
    }
    Enregistrer(AGenreUtilisateur, ANumeroUtilisateur, AErreur, AGestionnaire, 1, AProgression);
    if (prepare && !ancienNom.empty() && !avecAnciensFichiers) {
      if (AParametresUtilisateur(1)) EnleverSansCasse(annexes, ancienFichierUtilisateur);
      IPtr<IResultat> erreur;
      CopierFichiersBase(ancienNom, FNomBase, erreur, true, annexes, false);
      CumulerErreur(erreur, AErreur);
    }
    if (prepare) {
      ApresEnregistrementSous(ancienNom, AProgression);
      if (AProgression) AProgression->Masquer();
      MemoriserBase();
    }
  } catch (...) {
    if (prepare) TerminerOperation(onb_EnregistrementSous);
    throw;
  }
  if (prepare) TerminerOperation(onb_EnregistrementSous);
}

// ---- Copies --------------------------------------------------------------------------------

void TNetBase::EnregistrerUneCopieSous(const Chaine& ADestination, const std::vector<Chaine>& AExtensions,
                                       IPtr<IResultat>& AErreur, bool ASupprimerMemeNom, bool ADossierUtilisateurs,
                                       bool AExclusion) {
  AErreur.reset();
  try {
    const Chaine destination = CheminComplet(ADestination);
    if (SameText(destination, FNomBase)) {
      AErreur = NouvelleErreur(LoadResString(rsNetBaseCopieSurBaseSource));
      return;
    }
    Chaine message;
    if (!TDisqueInfos::LeDisqueEstPret(destination, &message, false)) {
      AErreur = NouvelleErreur(message);
      return;
    }
    const std::unique_ptr<TNetBase> copie(CreerCopie());
    copie->SetNomBase(destination, false);
    if (ASupprimerMemeNom && !copie->SupprimerFichiers()) {
      AErreur = NouvelleErreur(LoadResString(rsNetBaseSuppressionMemeNomImpossible));
      copie->FermerFichiers();
      copie->SupprimerFichiersBase();
      return;
    }
    for (TNetFichier* fichier : copie->Fichiers()) {
      IPtr<IResultat> erreur;
      fichier->Creer(GOF_LectureEcriture, erreur);
      if (erreur) {
        AErreur = erreur;
        copie->FermerFichiers();
        copie->SupprimerFichiersBase();
        return;
      }
    }
    // What did not reach the copy is reported: a copy is only good when
    // every file was written.
    const Chaine titre = LoadResString(rsNetBaseErreurEcritureBase);
    for (TNetFichier* fichier : copie->Fichiers()) {
      IPtr<IResultat> erreur;
      fichier->Ecrire(nullptr, nullptr, true, erreur);
      AjouterErreur(erreur, AErreur, titre);
      fichier->Fermer();
    }
    const bool memeNom =
        SameText(NetBaseChemins::ChangerExtension(destination, NetBaseChemins::Extension(FNomBase)), FNomBase);
    if (EstOuverte() && !memeNom) {
      std::vector<Chaine> fichiersBase;
      for (TNetFichier* fichier : FFichiers) fichiersBase.push_back(fichier->GetNomComplet());
      IPtr<IResultat> erreur;
      CopierFichiersBase(FNomBase, destination, erreur, true,
                         ListerFichiersAnnexes(FNomBase, AExtensions, fichiersBase, ADossierUtilisateurs, AExclusion),
                         false);
      CumulerErreur(erreur, AErreur);
    }
  } catch (const Exception& e) {
    CumulerErreur(NouvelleErreur(e.Message()), AErreur);
  }
}

void TNetBase::EnregistrerUneCopieSousSimple(const Chaine& ADestination, bool ASupprimerMemeNom,
                                             IPtr<IResultat>& AErreur) {
  EnregistrerUneCopieSous(ADestination, {}, AErreur, ASupprimerMemeNom, false, false);
}

void TNetBase::CopierFichiers(const Chaine& ADestination, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const bool parFlux = EstOuverte() && FModeOuvertureCourant == GOF_LectureEcritureExclusive;
  for (TNetFichier* fichier : FFichiers) {
    fichier->Copier(ADestination, !parFlux, AErreur, true);
    if (AErreur) return;
  }
}

bool TNetBase::SupprimerFichiers() {
  if (!SupprimerFichiersBase()) return false;
  SupprimerDossierUtilisateurs(FNomBase);
  return true;
}

bool TNetBase::SupprimerFichiersBase() {
  for (TNetFichier* fichier : FFichiers)
    if (!fichier->Supprimer()) return false;
  return true;
}

TNetBase* TNetBase::CreerCopie() {
  TNetBase* copie = CreerInstance(FNumeroBase, nullptr, FClasseFichierParametres, FEvenementsProgramme, nullptr,
                                  FClasseFormatter, 1U << onb_BaseCopie, FBaseXi);
  copie->FGestionResultatVerrouillage = FGestionResultatVerrouillage;
  copie->FListeNetFormatterClass = FListeNetFormatterClass;
  if (copie->FFichierParametres) copie->FFichierParametres->SetListeNetFormatterClass(FListeNetFormatterClass.get());
  copie->FBaseSource = this;
  copie->ReprendreReglages(this);
  copie->SetVersionDonnees(FVersionDonnees, true);
  copie->FIdentifiant = FIdentifiant;
  return copie;
}

TNetBase* TNetBase::CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                  TNetFichierParametresClass AClasseFichierParametres,
                                  TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                                  TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                                  TBaseXi* ABaseXi) {
  return new TNetBase(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme,
                      AInstanciateurBase, AClasseFormatter, AOperationsInitiales, ABaseXi);
}

void TNetBase::CopierFichiersBase(const Chaine& AAncienNom, const Chaine& ANouveauNom, IPtr<IResultat>& AErreur,
                                  bool ACopieFichier, const std::vector<Chaine>& AFichiersSupplementaires,
                                  bool AFichiers) {
  AErreur.reset();
  try {
    if (AFichiers) {
      const bool prendreExtension = NbFichiers() > 1;
      for (TNetFichier* fichier : FFichiers) {
        fichier->PreparerCopie(ANouveauNom, prendreExtension, AErreur);
        if (AErreur) return;
      }
      for (TNetFichier* fichier : FFichiers) {
        fichier->Copier(ANouveauNom, ACopieFichier, AErreur, prendreExtension);
        if (AErreur) return;
      }
    }
    const Chaine ancienDossier = DossierPropreBase(AAncienNom);
    const Chaine nouveauDossier = DossierPropreBase(ANouveauNom);
    for (const Chaine& source : AFichiersSupplementaires) {
      if (!TFile::Exists(source)) continue;
      Chaine destination = AvecBarresObliques(source);
      const size_t position = destination.find(ancienDossier);
      if (position != Chaine::npos) destination.replace(position, ancienDossier.size(), nouveauDossier);
      CreerRepertoires(NetBaseChemins::Dossier(destination));
      if (!CopierFichier(source, destination, false)) {
        AErreur = NouvelleErreur(Format(LoadResString(rsNetBaseErreurCopieFichier), {source, destination}));
        return;
      }
    }
  } catch (const Exception& e) {
    AErreur = NouvelleErreur(e.Message());
  }
}

// ---- User parameters ---------------------------------------------------------------------

void TNetBase::ChargerParametresUtilisateur(uint8_t AGenre, uint32_t ANumero, IProgression* AProgression) {
  if (AProgression) AProgression->SetTexte(LoadResString(rsNetBaseChargementParametresUtilisateur));
  Chaine chemin;
  GetFichierParametresUtilisateur(AGenre, ANumero, chemin);
  IPtr<IResultat> erreur;
  if (TFile::Exists(chemin)) {
    try {
      const std::unique_ptr<TFichierReseau> fichier(
          new TFichierReseau(chemin, true, false, false, ClasseFormatter<TBinaryFormatter>(), GOF_LectureSeule));
      LireParametresUtilisateur(fichier->GetFormatter(), AProgression, erreur);
      DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
    } catch (const Exception&) {
      // A user's settings that cannot be read are left as they are: the
      // base itself is open.
    }
  } else {
    InitialiserParametresUtilisateur(erreur);
  }
  DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
  ApresParametresUtilisateur(erreur);
}

void TNetBase::EnregistrerParametresUtilisateur(uint8_t AGenre, uint32_t ANumero, IProgression* AProgression) {
  if (AProgression) AProgression->SetTexte(LoadResString(rsNetBaseEnregistrementParametresUtilisateurs));
  Chaine chemin;
  GetFichierParametresUtilisateur(AGenre, ANumero, chemin);
  if (!TDisqueInfos::LeDisqueEstPret(chemin, nullptr, false)) return;
  CreerRepertoires(NetBaseChemins::Dossier(AvecBarresObliques(chemin)));
  const std::unique_ptr<TFichierReseau> fichier(
      new TFichierReseau(chemin, false, true, true, ClasseFormatter<TBinaryFormatter>(), GOF_LectureEcriture));
  IPtr<IResultat> erreur;
  EcrireParametresUtilisateur(fichier->GetFormatter(), erreur);
  if (erreur) throw EExceptionEcritureFichier(erreur);
}

void TNetBase::FermerBase(bool AEnregistrerParametresUtilisateur, uint8_t AGenreUtilisateur,
                          IProgression* AProgression, uint32_t ANumeroUtilisateur) {
  if (AEnregistrerParametresUtilisateur && AParametresUtilisateur(1)) {
    try {
      EnregistrerParametresUtilisateur(AGenreUtilisateur, ANumeroUtilisateur, AProgression);
    } catch (const Exception&) {
      // Closing goes on: the user's settings are not the base.
    }
  }
  Fermer();
}

void TNetBase::LireInfosUtilisateurDansStream(TBinaryFormatterWithSize* AFlux, IProgression* AProgression,
                                              IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const Chaine titre = u"TNetBase.LireInfosUtilisateurDansStream";
  TMemoryStream bloc;
  bool blocLu = false;
  try {
    if (AFlux->ReadStream(&bloc) < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
    blocLu = true;
  } catch (const Exception& e) {
    AjouterErreur(NouvelleErreur(Format(LoadResString(rsNetBaseExceptionFluxParametresUtilisateurs), {e.Message()})), AErreur,
                  titre);
  }
  if (blocLu && bloc.GetSize() > 0) {
    bloc.SetPosition(0);
    try {
      TBinaryFormatter formatter(TEncoding::UTF8(), true, &bloc, false, nullptr);
      IPtr<IResultat> erreur;
      LireParametresUtilisateur(&formatter, AProgression, erreur);
      AjouterErreur(erreur, AErreur, titre);
    } catch (const Exception& e) {
      AjouterErreur(NouvelleErreur(Format(LoadResString(rsNetBaseExceptionParametresUtilisateurs), {e.Message()})), AErreur,
                    titre);
    }
  }
  if (AErreur || bloc.GetSize() == 0) {
    IPtr<IResultat> erreur;
    InitialiserParametresUtilisateur(erreur);
  }
  DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
  IPtr<IResultat> erreur;
  ApresParametresUtilisateur(erreur);
  CumulerErreur(erreur, AErreur);
}

// ---- Agglomerated stream ------------------------------------------------------------------

void TNetBase::EcrireDansFluxAgglomere(TBinaryFormatterWithSize* AFormatter, bool AVerifierFichiersOuverts) {
  if (AVerifierFichiersOuverts)
    for (TNetFichier* fichier : FFichiers) fichier->VerifierOuvert(true);
  for (TNetFichier* fichier : FFichiers) fichier->EcrireDansFluxAgglomere(AFormatter);
}

// ---- Network processing --------------------------------------------------------------------

bool TNetBase::CommencerTraitementReseau() {
  if (FTraitementReseau) return false;
  FTraitementReseau = true;
  if (FNotifiantReseau) FNotifiantReseau->CommencerTraitementReseau();
  return true;
}

void TNetBase::TerminerTraitementReseau() {
  FTraitementReseau = false;
  if (FNotifiantReseau) FNotifiantReseau->TerminerTraitementReseau();
  for (TNetFichier* fichier : std::vector<TNetFichier*>(FFichiers)) {
    if (!fichier->GetCommandesAjoutees()) continue;
    try {
      fichier->Flush();
    } catch (const EExceptionEcritureFichierPhysique&) {
      if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                                   LoadResString(I_JournalEvenements_RS_PrioriteErreur),
                                   LoadResString(rsNetBaseFlushEnErreur),
                                   LoadResString(rsNetBaseErreurEcritureFermetureBase), 0);
      Fermer();
      throw EExceptionArretServeurNecessaire(NouvelleErreur(LoadResString(rsNetBaseErreurEcritureFlush)));
    }
  }
}
