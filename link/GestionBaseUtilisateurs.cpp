#include "link/GestionBaseUtilisateurs.h"

#include <memory>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/NetBase.h"
#include "datacore/NetFichier.h"
#include "datacore/SqueletteNetFichier.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/I_Resultat.h"
#include "link/GestionnairesArticlesInitiauxUTI.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/RessourcesUtilisateurs.h"
#include "platform/CheminsSysteme.h"
#include "platform/Encodage.h"
#include "platform/Environnement.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/InfosFichiers.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/users/NetFormatterBaseUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"

MK_DEFINIR_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireResultatVerrouillageFichierUTI, TObjetInterfacable, nullptr)

namespace {

// The four tables of the partial stream, in their order.
const std::vector<Chaine> cTablesFluxPartiel{u"LiveEdu", u"GroupeUtilisateurs", u"Utilisateur",
                                             u"AffectationUtilisateur"};

Chaine NomSansDossier(const Chaine& AChemin) {
  for (size_t i = AChemin.size(); i > 0; --i)
    if (EstSeparateur(AChemin[i - 1])) return AChemin.substr(i);
  return AChemin;
}

bool FichierExiste(const Chaine& AChemin, bool& ALectureSeule) {
  TInfosEntree infos;
  if (!LireInfosEntree(AChemin, infos) || infos.EstRepertoire) return false;
  ALectureSeule = infos.LectureSeule;
  return true;
}

void Journaliser(const Chaine& ATexte) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteErreur), ATexte, Chaine(), 1);
}

Chaine MessageDe(const std::exception& AException) {
  if (const auto* resultat = dynamic_cast<const EResultat*>(&AException))
    if (const IPtr<IResultat> erreur = const_cast<EResultat*>(resultat)->GetResultat()) return erreur->GetMessage();
  if (const auto* exception = dynamic_cast<const Exception*>(&AException)) return exception->Message();
  return Chaine();
}

// The whole base serialised from memory (the users base has no file of its
// own in this program): one block per file of the base, as the
// agglomerated stream has them.
void EcrireBaseEntiere(TNetBase* ANetBase, TBinaryFormatterWithSize* AFormatter) {
  IPtr<IResultat> erreur;
  ANetBase->Ecrire(AFormatter, nullptr, erreur, nullptr);
  if (erreur && erreur->EstErreur()) throw EExceptionEcritureFichier(erreur);
}

TInstanciateurBaseUTIVLMClient* InstanciateurUTI(const IPtr<IInstanciateurBase>& AInstanciateur) {
  return dynamic_cast<TInstanciateurBaseUTIVLMClient*>(AInstanciateur.get());
}

}  // namespace

// ------------------------------------------------------------ TGestionBaseUtilisateurs

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const IPtr<IInstanciateurBase>& AInstanciateur,
                                                   const Chaine& ANomFichier)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateur) {
  if (!ANomFichier.empty()) FNomFichier = AvecSeparateurFinal(DossierDuChemin(CheminExecutable())) + ANomFichier;
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
  try {
    Liberer();
  } catch (...) {
  }
}

bool TGestionBaseUtilisateurs::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs>(
             this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionBaseUtilisateurs::Instancier() {
  TBaseXi* baseXi = nullptr;
  TNetBase* netBase = nullptr;
  FInstanciateur->InstancierBase(0, baseXi, netBase);
  FBaseXi = dynamic_cast<TBaseXiUtilisateurs*>(baseXi);
  FNetBase = dynamic_cast<TNetBaseUtilisateurs*>(netBase);
  FNetBase->SetGestionResultatVerrouillage(
      IPtr<IGestionResultatVerrouillageFichier>(new TGestionnaireResultatVerrouillageFichierUTI()));
  // An empty base of the current version, its stored tables registered: it
  // can be written before anything was read into it.
  FNetBase->SetVersionDonnees(FNetBase->GetVersionProgramme(), true);
}

void TGestionBaseUtilisateurs::Liberer() {
  std::unique_ptr<TNetBaseUtilisateurs> netBase(FNetBase);
  std::unique_ptr<TBaseXiUtilisateurs> baseXi(FBaseXi);
  FNetBase = nullptr;
  FBaseXi = nullptr;
  if (netBase) {
    if (TInstanciateurBaseUTIVLMClient* instanciateur = InstanciateurUTI(FInstanciateur))
      instanciateur->SurDestructionNetBase(netBase.get());
    netBase->Fermer();
  }
  // The persistent base goes before its base object.
  netBase.reset();
}

void TGestionBaseUtilisateurs::CreerCoupleBase(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) {
  TBaseXi* baseXi = nullptr;
  TNetBase* netBase = nullptr;
  FInstanciateur->InstancierBase(1, baseXi, netBase);
  ABaseXi = dynamic_cast<TBaseXiUtilisateurs*>(baseXi);
  ANetBase = dynamic_cast<TNetBaseUtilisateurs*>(netBase);
}

bool TGestionBaseUtilisateurs::Lire(const Chaine& AFichier, const TypeModesOuverture& AModes, Chaine& AMessage) {
  AMessage.clear();
  try {
    IPtr<IResultat> erreur;
    FNetBase->Ouvrir(AFichier, AModes, erreur, FNetBase->GetGestionResultatVerrouillage().get(), 0, 0, nullptr);
    return true;
  } catch (const EExceptionVerrouillageFichier& e) {
    AMessage = MessageDe(e);
  } catch (const std::exception&) {
    AMessage = Format(LoadResString(rsUtiLectureBaseImpossible), {NomSansDossier(FNomFichier)});
  }
  return false;
}

bool TGestionBaseUtilisateurs::Ouvrir(bool AEnregistrer) {
  if (FNomFichier.empty() || FNetBase == nullptr) return false;
  Chaine message;
  bool resultat = false;
  bool lectureSeule = false;
  if (FichierExiste(FNomFichier, lectureSeule)) {
    resultat = Lire(FNomFichier, TypeModesOuverture(), message);
  } else {
    try {
      IPtr<IResultat> erreur;
      FNetBase->CreerBase(FNomFichier, {GOF_LectureEcritureExclusive}, erreur,
                          FNetBase->GetGestionResultatVerrouillage().get(), 0, 0, nullptr, TInitialiseurNetBase());
      resultat = true;
    } catch (const EExceptionVerrouillageFichier& e) {
      message = MessageDe(e);
    } catch (const std::exception&) {
      message = Format(LoadResString(rsUtiLectureBaseImpossible), {FNomFichier});
    }
  }
  if (!resultat) {
    if (!message.empty()) Journaliser(message);
    return false;
  }
  return AEnregistrer ? EnregistrerSiModifiable() : true;
}

bool TGestionBaseUtilisateurs::EnregistrerSiModifiable() {
  if (FNetBase == nullptr) return true;
  const TypeModeOuvertureFichier mode = FNetBase->GetModeOuvertureCourant();
  if (mode == GOF_Aucun || mode == GOF_LectureSeule || mode == GOF_LectureSeuleExclusive) return true;
  // A save refused by one of its data returns its error without raising
  // (the file keeps its old content): a failure all the same.
  IPtr<IResultat> erreur;
  Chaine message;
  try {
    FNetBase->Enregistrer(0, 0, erreur, FNetBase->GetGestionResultatVerrouillage().get(), 0, nullptr);
    if (!erreur || !erreur->EstErreur()) return true;
    I_Resultat::MessageComplet(erreur, true, u"\n", message);
  } catch (EResultat& e) {
    I_Resultat::MessageComplet(ResultatOuErreur(e), true, u"\n", message);
  } catch (const std::exception& e) {
    message = MessageDe(e);
  } catch (...) {
  }
  if (!message.empty()) Journaliser(message);
  return false;
}

bool TGestionBaseUtilisateurs::RemplacerFichier(const Chaine& ANomFichier) {
  Chaine message;
  bool lu = false;
  bool relu = false;
  try {
    Liberer();
    Instancier();
    lu = Lire(ANomFichier, {GOF_LectureEcritureExclusive}, message);
    if (lu) {
      IPtr<IResultat> erreur;
      FNetBase->EnregistrerUneCopieSousSimple(FNomFichier, true, erreur);
      if (erreur && erreur->EstErreur()) {
        message = erreur->GetMessage();
        lu = false;
      }
    }
  } catch (...) {
    Liberer();
    Instancier();
    Ouvrir(false);
    throw;
  }
  Liberer();
  Instancier();
  relu = Ouvrir(false);
  if (!lu) throw Exception(message);
  if (!relu) throw Exception(LoadResString(rsUtiErreurRelectureFichierProfils));
  return lu;
}

void TGestionBaseUtilisateurs::EcrireDansFlux(TStream* AFlux, bool APartiel) {
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, AFlux, false, nullptr);
  if (APartiel)
    UtilitairesSerialisationNetBase::EcrireTablesDansFlux(FNetBase, cTablesFluxPartiel, &formatter);
  else
    EcrireBaseEntiere(FNetBase, &formatter);
  FNetBase->EcrireEtatProfils(&formatter);
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TStream* AFlux, bool ARemplacer) {
  AFlux->SetPosition(0);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, AFlux, false, nullptr);
  if (ARemplacer) {
    IPtr<IResultat> erreur;
    FNetBase->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
  } else {
    SynchroniserDepuisFormatter(&formatter);
  }
  FNetBase->LireEtatProfils(&formatter);
}

void TGestionBaseUtilisateurs::SynchroniserDepuisFormatter(TBinaryFormatterWithSize* AFormatter) {
  TBaseXiUtilisateurs* baseCopie = nullptr;
  TNetBaseUtilisateurs* netBaseCopie = nullptr;
  CreerCoupleBase(baseCopie, netBaseCopie);
  std::unique_ptr<TBaseXiUtilisateurs> gardeBase(baseCopie);
  std::unique_ptr<TNetBaseUtilisateurs> gardeNetBase(netBaseCopie);
  IPtr<IResultat> erreur;
  netBaseCopie->LireDepuisFluxAgglomere(AFormatter, nullptr, erreur);
  FBaseXi->Desynchroniser();
  FBaseXi->Fusionner(baseCopie);
  FBaseXi->InitialiserArticlesInitiaux(nullptr, false);
  FBaseXi->SupprimerNonSynchronises();
  // A row of the copy that a unique key refused because a row of this base
  // not brought by the copy still held it (the single profile this program
  // made itself before the main server sent its own) is taken now that such
  // rows are gone; the single profile is the copy's then.
  FBaseXi->Fusionner(baseCopie);
  TXiProfilServeur* profils = FBaseXi->ProfilsServeur();
  if (!profils->ArticleExiste(profils->GetNumeroProfilCourant()))
    profils->SetNumeroProfilCourant(GestionnairesArticlesInitiauxUTI::NumeroMonoProfil(profils));
  netBaseCopie->Fermer();
  // The scratch persistent base goes before its base object.
  gardeNetBase.reset();
}

TStream* TGestionBaseUtilisateurs::GetFluxFichier() {
  if (FNetBase == nullptr) return nullptr;
  TNetFichierParametres* fichier = FNetBase->GetFichierParametres();
  if (fichier == nullptr) return nullptr;
  const IPtr<IFormatter> formatter = fichier->GetFormatterFichierReseau();
  return formatter ? formatter->GetStream() : nullptr;
}

// ------------------------------------------------------------ lock handler

bool TGestionnaireResultatVerrouillageFichierUTI::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireResultatVerrouillageFichierUTI, IGestionResultatVerrouillageFichier>(
             this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionnaireResultatVerrouillageFichierUTI::Traiter(TNetBase*, TypeModeOuvertureFichier,
                                                         TypeModeOuvertureFichier AModeSuivant,
                                                         const std::vector<TNetFichier*>& AFichiersEnEchec) {
  if (AModeSuivant != GOF_Aucun) return;
  const Chaine chemin = AFichiersEnEchec.empty() ? Chaine() : AFichiersEnEchec.front()->GetNomComplet();
  const Chaine nom = NomSansDossier(chemin);
  bool lectureSeule = false;
  Chaine texte;
  if (FichierExiste(chemin, lectureSeule))
    texte = Format(LoadResString(lectureSeule ? rsUtiFichierLectureSeule : rsUtiFichierEnCoursUtilisation), {nom});
  else
    texte = Format(LoadResString(rsUtiDroitsEcritureFichier), {nom});
  throw EExceptionVerrouillageFichier(NouvelleErreur(texte));
}

void TGestionnaireResultatVerrouillageFichierUTI::SignalerOuverture(TNetBase*, TypeModeOuvertureFichier) {}

// ------------------------------------------------------------ partial writer

namespace UtilitairesSerialisationNetBase {

void EcrireTablesDansFlux(TNetBase* ANetBase, const std::vector<Chaine>& ATables,
                          TBinaryFormatterWithSize* AFormatter) {
  if (!ANetBase->GetListeNetFormatterClass()) throw EExceptionFormatFichierInconnu(NouvelleErreur(ANetBase->GetNomBase()));
  // The users base lives in memory: its file is written whole into memory
  // first (one block of the agglomerated stream), then read back as a
  // single-file stream to keep only the named data.
  TBytesStream complet;
  {
    TBinaryFormatterWithSize ecriture(TEncoding::UTF8(), true, &complet, false, nullptr);
    EcrireBaseEntiere(ANetBase, &ecriture);
  }
  TBytesStream partiel;
  bool squeletteConstruit = false;
  try {
    const std::vector<uint8_t>& octets = complet.Bytes();
    if (octets.size() < 4) throw EExceptionFormatFichierInconnu(NouvelleErreur(ANetBase->GetNomBase()));
    TBytesStream fichier(std::vector<uint8_t>(octets.begin() + 4, octets.end()));
    TBinaryFormatter source(TEncoding::UTF8(), true, &fichier, false, nullptr);
    TNetFormatterBaseUtilisateurs monoFichier(&source);
    const std::unique_ptr<TSqueletteNetFichier> squelette = monoFichier.ConstruireSquelette(nullptr);
    squeletteConstruit = squelette != nullptr;
    if (squeletteConstruit) {
      std::vector<Chaine> exclus;
      for (const auto& element : squelette->FElementsSquelette)
        if (element->FGenre == GES_NetDonnee && !SqueletteNetFichier::NomExclu(ATables, element->FNom))
          exclus.push_back(element->FNom);
      TBinaryFormatter cible(TEncoding::UTF8(), true, &partiel, false, nullptr);
      monoFichier.CopierElements(*squelette, &cible, TypeGenresElementSquelette(), exclus);
    }
  } catch (...) {
    squeletteConstruit = false;
  }
  if (!squeletteConstruit) {
    EcrireBaseEntiere(ANetBase, AFormatter);
    return;
  }
  const std::vector<uint8_t>& bloc = partiel.Bytes();
  AFormatter->WriteBuffer(bloc.data(), static_cast<int32_t>(bloc.size()));
}

}  // namespace UtilitairesSerialisationNetBase

namespace I_GestionBaseUtilisateurs {

TGestionBaseUtilisateurs* GestionnaireBaseUtilisateurs() {
  const IPtr<IGestionBaseUtilisateurs> gestion = GestionBaseUtilisateurs();
  return dynamic_cast<TGestionBaseUtilisateurs*>(gestion.get());
}

}  // namespace I_GestionBaseUtilisateurs
