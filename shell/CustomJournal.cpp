#include "shell/CustomJournal.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "foundation/CacheFormateurFichierTexte.h"
#include "foundation/CheminFichier.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/Fichier.h"
#include "foundation/Formatter.h"
#include "foundation/Repertoire.h"
#include "foundation/TypeEnsemble.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/FichiersPrives.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/ListeChaines.h"
#include "platform/ThreadPrincipal.h"
#include "shell/I_JournalEvenements.h"
#include "shell/JournalInaccessible.h"
#include "shell/RessourcesShell.h"
#include "shell/SuppressionFichierJournal.h"

namespace {

// Every journal in creation order; the journals are not owned by the list.
std::vector<TCustomJournal*>* gJournaux = nullptr;

// Frees the journals still registered when the program ends; each one
// leaves the list as it goes.
class TRegistreJournaux : public TClasseFinalisable {
 public:
  static std::vector<TCustomJournal*>& Liste() {
    if (!gJournaux) {
      gJournaux = new std::vector<TCustomJournal*>();
      EnregistrerFinalisation<TRegistreJournaux>();
    }
    return *gJournaux;
  }
  static void Finaliser() {
    while (gJournaux && !gJournaux->empty()) delete gJournaux->back();
    delete gJournaux;
    gJournaux = nullptr;
  }
};

int64_t gTailleMaxJour = TCustomJournal::cTailleMaxJourParDefaut;

// The line of the dropped records is brought up to date at most this often
// while records keep coming: a journal flooded past its cap costs a write a
// second, not one per record.
constexpr double cIntervalleLignesIgnorees = 1.0 / 86400.0;

// Stands for the count in the journal's form of the line.
constexpr Char kMarqueNombre = u'\x01';

// The position of the extension's dot in the file-name part, or npos.
size_t PositionExtension(const Chaine& AChemin) {
  for (size_t i = AChemin.size(); i > 0; --i) {
    const Char c = AChemin[i - 1];
    if (c == u'.') return i - 1;
    if (EstSeparateur(c)) break;
  }
  return Chaine::npos;
}

}  // namespace

MK_DEFINIR_CLASSE(TCustomJournal, TObjetInterfacable, nullptr)

TCustomJournal::TCustomJournal(const Chaine& ANom, const Chaine& ACheminModele, bool AActif, int32_t ATailleMaxMo,
                               bool AAdministrable)
    : TObjetInterfacable(false),
      FNom(ANom),
      FCheminModele(ACheminModele),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FAdministrable(AAdministrable) {
  TRegistreJournaux::Liste().push_back(this);
}

TCustomJournal::~TCustomJournal() {
  TerminerLignesIgnorees();
  FCacheFormateur.reset();
  if (gJournaux) {
    auto position = std::find(gJournaux->begin(), gJournaux->end(), this);
    if (position != gJournaux->end()) gJournaux->erase(position);
  }
}

bool TCustomJournal::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomJournal, IAdministrationJournal, IActivationJournal>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

Chaine TCustomJournal::GetEntete() { return Chaine(); }

void TCustomJournal::SetActif(bool AActif) { FActif = AActif; }

Chaine TCustomJournal::GetNomFichierCourant() { return FCheminModele; }

Chaine TCustomJournal::GetRepertoire() const {
  const size_t point = PositionExtension(FCheminModele);
  return point == Chaine::npos ? FCheminModele : FCheminModele.substr(0, point);
}

Chaine TCustomJournal::GetExtension() const {
  const size_t point = PositionExtension(FCheminModele);
  return point == Chaine::npos ? Chaine() : FCheminModele.substr(point);
}

Chaine TCustomJournal::GetNomFichier(const Chaine& ASuffixe) {
  return TPath::Make(GetRepertoire(), ASuffixe + GetExtension());
}

TDynArray<Chaine> TCustomJournal::GetFichiers() {
  TypeEnsembleString noms;
  const std::unique_ptr<TStringList> fichiers = TDirectory::GetFiles(GetRepertoire(), u"*" + GetExtension(), true);
  for (int32_t i = 0; i < fichiers->Count(); ++i) noms.Ajouter(fichiers->Strings(i));
  return noms.VersTableau();
}

bool TCustomJournal::LimiterTaille() {
  if (FTailleMaxMo == 0) return false;
  const int64_t plafond = static_cast<int64_t>(FTailleMaxMo) << 20;
  bool resultat = false;
  // Pruning is part of a write, and journal writes never raise: what was
  // deleted before a failure stays deleted, and the write goes on.
  try {
    const TDynArray<Chaine> fichiers = GetFichiers();
    const Chaine repertoire = GetRepertoire();
    int64_t total = 0;
    for (int32_t i = 0; i < fichiers.Length(); ++i) total += TFile::GetSize(TPath::Make(repertoire, fichiers[i]));
    for (int32_t i = 0; i < fichiers.Length() && total > plafond; ++i) {
      const Chaine nom = TPath::Make(repertoire, fichiers[i]);
      const int64_t taille = TFile::GetSize(nom);
      if (SupprimerFichierJournal(nom)) {
        total -= taille;
        resultat = true;
      }
    }
  } catch (...) {
  }
  return resultat;
}

bool TCustomJournal::FichierCourantExiste(const Chaine& ANom) {
  if (ANom != FNomInterroge || FNomInterroge.empty()) {
    FCheminNatifInterroge = CheminNatif(ANom);
    FNomInterroge = ANom;
  }
  if (!LireEtatCheminJournal(FCheminNatifInterroge, FEtatFichierCourant)) return false;
  if (FEtatFichierCourant.EstRepertoire) return false;
  if (!FEtatFichierCourant.EstLienSymbolique) return true;
  // A link: its target decides, as TFile::Exists has it.
  return TFile::Exists(ANom);
}

int64_t TCustomJournal::TailleFichierCourant(TStream* AFlux) const {
  const auto* flux = dynamic_cast<const TFluxFichierJournal*>(AFlux);
  if (flux && !FEtatFichierCourant.EstLienSymbolique && flux->EstFichierOuvert(FEtatFichierCourant))
    return FEtatFichierCourant.Taille;
  return AFlux->GetSize();
}

Chaine TCustomJournal::NomFichierDate(const Chaine& APrefixe, TDateTime ADate, bool AQuotidien) {
  int annee, mois, jour;
  DecodeDate(ADate, annee, mois, jour);
  const int64_t cle = ((static_cast<int64_t>(annee) * 100 + mois) * 100 + (AQuotidien ? jour : 0)) * 2 + AQuotidien;
  if (cle != FCleNomDate || APrefixe != FPrefixeNomDate) {
    FNomDate = GetNomFichier(APrefixe + FormatDateTime(AQuotidien ? u"yyyy-mm-dd" : u"yyyy-mm", ADate));
    FPrefixeNomDate = APrefixe;
    FCleNomDate = cle;
  }
  return FNomDate;
}

IPtr<IFormatter> TCustomJournal::GetFormateur() {
  const Chaine nom = GetNomFichierCourant();
  const bool nouveau = !FichierCourantExiste(nom);
  if (nouveau) {
    // A file removed behind the journal's back while open: the cache would
    // go on writing to the removed file, and every later record would be
    // lost.
    FCacheFormateur.reset();
    // A new file (a new day, or the capped one removed) starts afresh.
    FIgnorees = TypeLignesIgnorees();
    // Only a new file needs its folder: an existing one has it.
    CreerRepertoiresPrives(DossierDuChemin(nom));
  }
  if (!FCacheFormateur) FCacheFormateur = std::make_unique<TCacheFormateurFichierTexte>(GetEntete());
  if (nouveau) {
    LimiterTaille();
    // Created here, private, before the cache opens it: the cache would
    // create it readable by every account.
    CreerFichierPrive(nom);
  }
  FNomFichierOuvert.clear();
  IPtr<IFormatter> formateur = FCacheFormateur->GetFormateur(nom);
  FNomFichierOuvert = nom;
  return formateur;
}

void TCustomJournal::SetTailleMaxJour(int64_t AOctets) { gTailleMaxJour = AOctets; }

int64_t TCustomJournal::TailleMaxJour() { return gTailleMaxJour; }

int64_t TCustomJournal::PositionEnregistrement(IFormatter& AFormateur) {
  // The file's end as it stands, not where this journal last stopped:
  // another copy of the program writing the same file (a second copy
  // refused at start journals its start and stop) keeps its records, and a
  // file cut while open gets no gap. The size comes from the path query
  // made for this record.
  TStream* flux = AFormateur.GetStream();
  const int64_t taille = TailleFichierCourant(flux);
  if (flux->GetPosition() != taille) flux->Seek(taille, TSeekOrigin::soBeginning);
  return taille;
}

Chaine TCustomJournal::FinFichier() { return Chaine(); }

Chaine TCustomJournal::LigneLignesIgnorees(const Chaine& ATexte) { return ATexte; }

IPtr<IFormatter> TCustomJournal::FormateurEnregistrement(size_t ALongueur) {
  // The day changed over a capped file: its line gets the final count
  // before the cache lets it go.
  if (FIgnorees.Nombre > 0 && GetNomFichierCourant() != FIgnorees.Fichier) TerminerLignesIgnorees();
  IPtr<IFormatter> formateur = GetFormateur();
  if (FIgnorees.Nombre == 0) {
    const int64_t plafond = gTailleMaxJour;
    if (plafond <= 0 ||
        TailleFichierCourant(formateur->GetStream()) + static_cast<int64_t>(ALongueur) <= plafond)
      return formateur;
    FIgnorees.Fichier = FNomFichierOuvert;
    FIgnorees.Plafond = plafond;
    FIgnorees.Nombre = 1;
    FIgnorees.Position = -1;
    // The journal's form of the line is taken now: the final count may be
    // written by the destructor, when the journal's own class is gone.
    const Chaine forme = LigneLignesIgnorees(Chaine(1, kMarqueNombre));
    const size_t marque = forme.find(kMarqueNombre);
    FIgnorees.Avant = forme.substr(0, marque);
    FIgnorees.Apres = (marque == Chaine::npos ? Chaine() : forme.substr(marque + 1)) + FinFichier();
    EcrireLignesIgnorees(*formateur);
    if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(u"Sécurité", LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                                 LoadResString(rsJournalTailleMaxJourAtteinte),
                                 Format(LoadResString(rsJournalTailleMaxJourDetail), {FNom, FIgnorees.Fichier, plafond}),
                                 1);
    return IPtr<IFormatter>();
  }
  ++FIgnorees.Nombre;
  if (Now() - FIgnorees.Ecriture >= cIntervalleLignesIgnorees) EcrireLignesIgnorees(*formateur);
  return IPtr<IFormatter>();
}

void TCustomJournal::EcrireLignesIgnorees(IFormatter& AFormateur) {
  FIgnorees.Ecriture = Now();
  TStream* flux = AFormateur.GetStream();
  // The count only grows, so the new line covers the old one whole.
  if (FIgnorees.Position < 0)
    FIgnorees.Position = PositionEnregistrement(AFormateur);
  else
    flux->Seek(FIgnorees.Position, TSeekOrigin::soBeginning);
  AFormateur.WriteString(FIgnorees.Avant +
                         Format(LoadResString(rsJournalLignesIgnorees), {FIgnorees.Plafond, FIgnorees.Nombre}) +
                         FIgnorees.Apres);
}

void TCustomJournal::TerminerLignesIgnorees() {
  if (FIgnorees.Nombre == 0) return;
  // A journal never raises: the count stays as last written.
  try {
    if (FCacheFormateur && FNomFichierOuvert == FIgnorees.Fichier && FIgnorees.Position >= 0)
      EcrireLignesIgnorees(*FCacheFormateur->GetFormateur(FIgnorees.Fichier));
  } catch (...) {
  }
  FIgnorees = TypeLignesIgnorees();
}

void TCustomJournal::EcrireLigne(const Chaine& ATexte) {
  try {
    const Chaine fin = FinFichier();
    if (IPtr<IFormatter> formateur = FormateurEnregistrement(ATexte.size() + fin.size())) {
      PositionEnregistrement(*formateur);
      if (fin.empty())
        formateur->WriteString(ATexte);
      else
        formateur->WriteString(ATexte + fin);
    }
    FEcritureEnEchec = false;
  } catch (const Exception& E) {
    NoterEchecEcriture(E.Message());
    throw;
  } catch (const std::exception& E) {
    NoterEchecEcriture(DepuisUtf8(E.what()));
    throw;
  }
}

void TCustomJournal::NoterEchecEcriture(const Chaine& ARaison) {
  if (FEcritureEnEchec) return;
  FEcritureEnEchec = true;
  SignalerJournalInaccessible(FNom, GetRepertoire(), ARaison);
}

void TCustomJournal::EcrireSiActif(const Chaine& ATexte) {
  if (!FActif) return;
  // Journals never raise to their callers: a failing record is lost.
  try {
    Ecrire(ATexte);
  } catch (...) {
  }
}

void TCustomJournal::EffacerFichier(const Chaine& ASuffixe) {
  // Deleting a file is an administration request that must not fail the
  // page that asked for it; a file that cannot go stays.
  try {
    const Chaine nom = GetNomFichier(ASuffixe);
    if (FCacheFormateur && AnsiSameText(FNomFichierOuvert, nom)) {
      if (FIgnorees.Fichier == FNomFichierOuvert) FIgnorees = TypeLignesIgnorees();
      FCacheFormateur.reset();
      FNomFichierOuvert.clear();
    }
    SupprimerFichierJournal(nom);
  } catch (...) {
  }
}

TCustomJournal* TCustomJournal::GetJournalParNom(const Chaine& ANom) {
  if (!gJournaux) return nullptr;
  for (TCustomJournal* journal : *gJournaux) {
    if (journal->FNom == ANom) return journal;
  }
  return nullptr;
}

bool TCustomJournal::EstEnregistre(const TCustomJournal* AJournal) {
  return gJournaux && std::find(gJournaux->begin(), gJournaux->end(), AJournal) != gJournaux->end();
}

void TCustomJournal::EcrireDansJournal(const Chaine& ANom, const Chaine& ATexte) {
  // The journals are the main thread's: a page built on a request thread
  // hands its records over, in the order it wrote them.
  if (!EstThreadPrincipal()) {
    PosterSurThreadPrincipal([ANom, ATexte] { EcrireDansJournal(ANom, ATexte); });
    return;
  }
  if (TCustomJournal* journal = GetJournalParNom(ANom)) journal->EcrireSiActif(ATexte);
}
