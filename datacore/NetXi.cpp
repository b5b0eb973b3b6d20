#include "datacore/NetXi.h"

#include <algorithm>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/CreationsEnBloc.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/InitialisationLecture.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionNet.h"
#include "foundation/SerialisateurParametre.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "platform/Flux.h"
#include "platform/Format.h"

namespace {

// An error of its own beside those already gathered: the first one is the
// answer, later ones join it.
void Joindre(IPtr<IResultat>& AErreur, const IPtr<IResultat>& ANouvelle) {
  if (!AErreur)
    AErreur = ANouvelle;
  else
    AErreur->AjouterResultat(ANouvelle);
}

// A scratch record of the table, given back (its managed fields released)
// on every way out.
class BufferArticle {
 public:
  explicit BufferArticle(TXiClientServeur_* AXi) : FXi(AXi), FBuffer(AXi != nullptr ? AXi->AllouerBufferTmp(true) : nullptr) {}
  ~BufferArticle() {
    if (FBuffer != nullptr) FXi->LibererBufferTmp(FBuffer, true);
  }
  BufferArticle(const BufferArticle&) = delete;
  BufferArticle& operator=(const BufferArticle&) = delete;
  void* Get() const { return FBuffer; }

 private:
  TXiClientServeur_* FXi;
  void* FBuffer;
};

// The stored-table classes that declared what their conversion fills, and
// the class reading the row being initialised.
struct TValeursRempliesDeclarees {
  TClass Classe;
  uint32_t Valeurs;
};

std::vector<TValeursRempliesDeclarees>& ValeursRempliesDeclarees() {
  static std::vector<TValeursRempliesDeclarees> declarations;
  return declarations;
}

thread_local TClass ClasseLectureEnCours = nullptr;

Chaine TexteHookRefusant(const TXi* AXi) {
  const THookXi* hook = AXi->HookRefusant();
  return hook != nullptr ? hook->ToString() : Chaine();
}

}  // namespace

// ------------------------------------------------------ InitialisationLecture

void InitialisationLecture::DeclarerValeursRemplies(TClass AClasse, uint32_t AValeurs) {
  for (TValeursRempliesDeclarees& declaration : ValeursRempliesDeclarees())
    if (declaration.Classe == AClasse) {
      declaration.Valeurs |= AValeurs;
      return;
    }
  ValeursRempliesDeclarees().push_back({AClasse, AValeurs});
}

bool InitialisationLecture::RemplieParLecture(uint32_t AValeur) {
  if (ClasseLectureEnCours == nullptr) return false;
  for (const TValeursRempliesDeclarees& declaration : ValeursRempliesDeclarees())
    if (declaration.Classe == ClasseLectureEnCours) return (declaration.Valeurs & AValeur) == AValeur;
  return false;
}

InitialisationLecture::TPorteeLecture::TPorteeLecture(TClass AClasse) : FPrecedente(ClasseLectureEnCours) {
  ClasseLectureEnCours = AClasse;
}

InitialisationLecture::TPorteeLecture::~TPorteeLecture() { ClasseLectureEnCours = FPrecedente; }

// ------------------------------------------------- TErreurAbandonLectureArticle

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurAbandonLectureArticle, TErreur, new TErreurAbandonLectureArticle)

bool TErreurAbandonLectureArticle::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TErreurAbandonLectureArticle, IAbandonLectureArticle>(this, AIID, AObj) ||
         TErreur::ChercherInterface(AIID, AObj);
}

// ------------------------------------------------------------------- TNetXi

MK_DEFINIR_CLASSE(TNetXi, TCustomNetTable, nullptr)

TNetXi::TNetXi(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom, TXiClientServeur_* ATable,
               TBaseXi* ABaseXi)
    : TCustomNetTable(ANetBase, ANumerosVersion, ANom), FXi(ATable), FBaseXi(ABaseXi) {
  if (FXi != nullptr && EstDelegue()) {
    FXi->SetGestionnaireModifications(this);
    FDelegue = true;
  }
  if (ANetBase != nullptr) FSessionDeTravail = ANetBase->GetSessionDeTravail();
}

TNetXi::~TNetXi() {
  if (FDelegue && FXi != nullptr) {
    IPtr<IPersistanceXi> delegue;
    FXi->GetGestionnaireModifications(delegue);
    if (delegue.get() == static_cast<IPersistanceXi*>(this)) FXi->SetGestionnaireModifications(nullptr);
  }
  FSessionDeTravail.reset();
}

IPtr<IXiClientServeurBase> TNetXi::GetXiClientServeur() {
  return IPtr<IXiClientServeurBase>(FXi == nullptr ? nullptr : static_cast<IXiClientServeurBase*>(FXi));
}

bool TNetXi::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetXi, IPersistanceXi, INetXiBase>(this, AIID, AObj) ||
         TCustomNetTable::ChercherInterface(AIID, AObj);
}

bool TNetXi::EnChargement() { return FNetBase != nullptr && FNetBase->EstOperationEnCours(onb_Lecture); }

bool TNetXi::EstDelegue() { return FNetBase == nullptr || !FNetBase->EstOperationEnCours(onb_BaseCopie); }

// ---- hooks and simple answers

bool TNetXi::EstStockeVide(const void* AAdresseStocke) {
  if (!GetOptions().StockeVide) return false;
  const auto* octets = static_cast<const uint8_t*>(AAdresseStocke);
  return std::all_of(octets, octets + TailleStocke(), [](uint8_t AOctet) { return AOctet == 0xFF; });
}

void TNetXi::AbandonnerArticle(void*) {}

void TNetXi::AvantModificationArticle(uint8_t, uint32_t, void*) {}

void TNetXi::ApresModificationArticle(uint8_t, uint32_t) {}

void TNetXi::SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void*) {
  ApresModificationArticle(AGenre, AGenre == GMA_Suppression ? 0 : ANumero);
}

void TNetXi::LireStockeParElement(IFormatter*, void*) {}

void TNetXi::EcrireStockeParElement(IFormatter*, void*) {}

void TNetXi::TexteArticleInexistant(Chaine& ATexte) {
  ATexte = Format(LoadResString(rsArticleInexistantNetXi), {FNom, ClassName()});
}

void TNetXi::GetNumerosArticles(TDynArray<uint32_t>& ANumeros) {
  if (FXi != nullptr)
    FXi->GetNumerosArticles(ANumeros);
  else
    ANumeros = TDynArray<uint32_t>();
}

void TNetXi::GetNomClasseTable(Chaine& ANomClasse) {
  if (FXi != nullptr)
    ANomClasse = FXi->ClassName();
  else
    ANomClasse.clear();
}

uint32_t TNetXi::NbArticles() { return FXi != nullptr ? FXi->NbArticles() : 0; }

void TNetXi::DebuterEnvoiPartiel() { FEnsembleEnvoiPartiel.Vider(); }

void TNetXi::TerminerEnvoiPartiel() { FEnsembleEnvoiPartiel.Vider(); }

// ---- stored records

void TNetXi::LireStocke(IFormatter* AFormatter, TConteneurParametre* AConteneur) {
  try {
    ISerialisateurParametre* serialisateur = GetSerialisateurStocke();
    if (GetOptions().ParElement) {
      serialisateur->InitialiserValeur(AConteneur->FAdresseValeur, true);
      LireStockeParElement(AFormatter, AConteneur->FAdresseValeur);
    } else {
      serialisateur->DeserialiserValeur(AConteneur, AFormatter, false);
    }
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (EResultat& e) {
    throw EExceptionLectureFichier(ResultatOuErreur(e));
  } catch (const Exception& e) {
    throw EExceptionLectureFichier(NouvelleErreur(e.Message()));
  }
}

void TNetXi::EcrireStocke(IFormatter* AFormatter, TConteneurParametre* AConteneur) {
  try {
    ISerialisateurParametre* serialisateur = GetSerialisateurStocke();
    if (GetOptions().ParElement)
      EcrireStockeParElement(AFormatter, AConteneur->FAdresseValeur);
    else
      serialisateur->SerialiserValeur(AConteneur, AFormatter, false);
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (EResultat& e) {
    throw EExceptionEcritureFichier(ResultatOuErreur(e));
  } catch (const Exception& e) {
    throw EExceptionEcritureFichier(NouvelleErreur(e.Message()));
  }
}

// ---- reading

void TNetXi::LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (AFormatter == nullptr) return;
  const Chaine titre = Format(LoadResString(rsLireDonneeErreurChargement), {FNom});
  // Into an empty table the rows go in bulk: the indexes are built once at
  // the end, and a row that a unique index refuses is refused there, with
  // the error a creation one at a time gives. Not where each article read
  // is followed up (LitArticleParArticle).
  const uint32_t possibles = FXi != nullptr && FNbArticles > 1 ? NombreArticlesPossibles(AFormatter) : 0;
  TCreationsEnBloc enBloc(LitArticleParArticle() ? nullptr : FXi, possibles);
  {
    // The rows read create through the bulk load while it lasts, even when
    // a row's read throws.
    struct TPorteeEnBloc {
      TCreationsEnBloc*& Courant;
      ~TPorteeEnBloc() { Courant = nullptr; }
    } portee{FCreationsEnBloc};
    FCreationsEnBloc = enBloc.Actif() ? &enBloc : nullptr;
    for (uint32_t i = 0; i < FNbArticles; ++i) {
      IPtr<IResultat> erreur;
      LireArticle(AFormatter, erreur);
      AjouterErreur(erreur, AErreur, titre);
    }
  }
  enBloc.Terminer([&](uint32_t ANumero, THookXi* AIndex) {
    {
      const BufferArticle copie(FXi);
      FXi->CopierArticle(ANumero, copie.Get());
      AbandonnerArticle(copie.Get());
    }
    AjouterErreur(NouvelleErreur(Format(LoadResString(rsLireArticleErreurCreation), {FNom, AIndex->ToString()})),
                  AErreur, titre);
  });
}

uint32_t TNetXi::NombreArticlesPossibles(IFormatter* AFormatter) {
  // The count announced comes from the stream: no more rows are prepared
  // for than the bytes left can hold, each taking at least its canary and
  // the fixed part of its stored record.
  int64_t minimum = GetOptions().Canary ? 4 : 0;
  if (!GetOptions().ParElement) {
    ISerialisateurParametre* serialisateur = GetSerialisateurStocke();
    if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(serialisateur))
      minimum += record->TailleMinimaleLue();
    else if (auto* brut = dynamic_cast<TSerialisateurParametreRaw*>(serialisateur))
      minimum += brut->FTaille;
  }
  TStream* flux = AFormatter->GetStream();
  if (minimum <= 0 || flux == nullptr) return 0;
  const int64_t reste = flux->GetSize() - flux->GetPosition();
  return reste <= 0 ? 0 : static_cast<uint32_t>(std::min<int64_t>(FNbArticles, reste / minimum));
}

void TNetXi::LireArticle(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const BufferArticle buffer(FXi);
  void* article = buffer.Get();
  TConteneurParametre* conteneur = GetConteneur();
  if (GetOptions().Canary) {
    uint32_t canary = 0;
    bool lu = false;
    try {
      lu = AFormatter->ReadLongWord(canary) > 0;
    } catch (const Exception&) {
      // Reported below: a canary that cannot be read is a wrong canary.
    }
    if (!lu || (canary != kCanaryArticleEcrit && canary != kCanaryArticleNonEcrit))
      throw EExceptionLectureFichier(NouvelleErreur(Format(LoadResString(rsCanaryArticleNonVerifie), {FNom})));
    if (canary == kCanaryArticleNonEcrit) {
      AErreur = NouvelleErreur(Format(LoadResString(rsArticleNonEcrit), {FNom}));
      return;
    }
  }
  LireStocke(AFormatter, conteneur);
  if (EstStockeVide(conteneur->FAdresseValeur)) return;
  // The title of a conversion error, built only when there is one: a base
  // read formats nothing for its rows.
  const auto titreConversion = [this] { return Format(LoadResString(rsLireArticleErreurConvertion), {FNom}); };
  try {
    if (article != nullptr) {
      const InitialisationLecture::TPorteeLecture portee(ClassType());
      FXi->InitialiserArticle(article);
    }
    IPtr<IResultat> erreur;
    ConvertirVersArticle(conteneur, article, erreur, GMA_Creation);
    if (erreur) {
      if (Supports<IAbandonLectureArticle>(erreur)) return;
      AjouterErreur(erreur, AErreur, titreConversion());
    }
  } catch (EExceptionDeserialisationArticle& e) {
    // A record that could not be converted is not half-created.
    AjouterErreur(ResultatOuErreur(e), AErreur, titreConversion());
    return;
  }
  if (article == nullptr) return;
  const uint32_t ident = FXi->IdentDe(article);
  if (ident == 0) {
    Joindre(AErreur, NouvelleErreur(Format(LoadResString(rsLireArticleIdentZero), {FNom})));
    AbandonnerArticle(article);
    return;
  }
  if (ident > FXi->DernierIdent()) FXi->SetDernierIdent(ident);
  const uint32_t numero =
      FCreationsEnBloc != nullptr ? FCreationsEnBloc->Creer(article) : FXi->TXiCourant::Creer(article);
  if (numero == 0) {
    Joindre(AErreur,
            NouvelleErreur(Format(LoadResString(rsLireArticleErreurCreation), {FNom, TexteHookRefusant(FXi)})));
    AbandonnerArticle(article);
    return;
  }
  IPtr<IResultat> erreur;
  ApresLectureArticle(conteneur->FAdresseValeur, numero, erreur, article);
  if (erreur) AjouterErreur(erreur, AErreur, titreConversion());
}

void TNetXi::ApresLecture(IPtr<IResultat>& AErreur) {
  TCustomNetTable::ApresLecture(AErreur);
  if (FBaseXi == nullptr || FXi == nullptr) return;
  const bool drapeau = FNetBase != nullptr && FNetBase->EstOperationEnCours(onb_LectureFluxAgglomere) &&
                       !FNetBase->EstOperationEnCours(onb_ImportFluxAgglomere);
  FBaseXi->InitialiserArticlesInitiaux(FXi->ClassType(), drapeau);
}

// ---- writing

void TNetXi::Serialiser(IFormatter* AFormatter) {
  if (FEnvoiPartiel) {
    // Only idents that still hold an article are written: the announced
    // count must match the articles that follow, or the reader would run
    // past the section.
    uint32_t nombre = 0;
    if (FXi != nullptr)
      for (uint32_t ident : FEnsembleEnvoiPartiel.VersTableau())
        if (FXi->GetNumeroDIdent(ident) != 0) ++nombre;
    FNbArticles = nombre;
  } else {
    FNbArticles = NbArticles();
  }
  TCustomNetTable::Serialiser(AFormatter);
}

void TNetXi::EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (AFormatter == nullptr || FXi == nullptr) return;
  const Chaine titre = Format(LoadResString(rsErreurEcritureDonneesTable), {FNom});
  if (FEnvoiPartiel) {
    for (uint32_t ident : FEnsembleEnvoiPartiel.VersTableau()) {
      const uint32_t numero = FXi->GetNumeroDIdent(ident);
      if (numero == 0) continue;
      IPtr<IResultat> erreur;
      EcrireArticle(AFormatter, numero, erreur);
      AjouterErreur(erreur, AErreur, titre);
    }
    return;
  }
  // In ascending article number: read back, the articles take the same
  // order of numbers.
  TDynArray<uint32_t> numeros;
  FXi->GetNumerosArticles(numeros);
  uint32_t ecrits = 0;
  for (uint32_t numero : numeros) {
    IPtr<IResultat> erreur;
    EcrireArticle(AFormatter, numero, erreur);
    AjouterErreur(erreur, AErreur, titre);
    ++ecrits;
  }
  if (ecrits != FNbArticles)
    throw EExceptionEcritureFichier(
        NouvelleErreur(Format(LoadResString(rsNombreArticlesEcritsDifferent), {FNom, ecrits, FNbArticles})));
}

void TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (FXi == nullptr || !FXi->ArticleExiste(ANumero)) {
    AErreur = NouvelleErreur(LoadResString(rsDemandeEcritureArticleInexistant));
    return;
  }
  TConteneurParametre* conteneur = GetConteneur();
  bool ecrit = true;
  try {
    ConvertirVersStocke(FXi->RecordDeNumero(ANumero), conteneur, AErreur, ANumero, GMA_Modification);
  } catch (EExceptionSerialisationArticle& e) {
    AErreur = NouvelleErreur(ResultatOuErreur(e)->GetMessage());
    ecrit = false;
  } catch (const Exception& e) {
    AErreur = NouvelleErreur(LoadResString(rsExceptionEgal) + e.Message());
    ecrit = false;
  }
  // The canary is always written: the option only tells how older files
  // were read.
  int32_t octets = -1;
  try {
    octets = AFormatter->WriteLongWord(ecrit ? kCanaryArticleEcrit : kCanaryArticleNonEcrit);
  } catch (const Exception& e) {
    throw EExceptionEcritureFichier(
        NouvelleErreur(Format(LoadResString(rsEcritureCanaryImpossible), {FNom, e.Message()})));
  }
  if (octets < 0)
    throw EExceptionEcritureFichier(
        NouvelleErreur(Format(LoadResString(rsEcritureCanaryImpossible), {FNom, Chaine()})));
  if (ecrit) EcrireStocke(AFormatter, conteneur);
}

// ---- received changes and single articles

void TNetXi::AppliquerModificationArticle(TConteneurParametre* AConteneur, uint8_t AGenre, IPtr<IResultat>& AErreur,
                                          uint32_t AIdent) {
  AErreur.reset();
  if (FXi == nullptr) return;
  uint32_t numero = 0;
  if (AGenre != GMA_Creation) {
    numero = FXi->GetNumeroDIdent(AIdent);
    if (numero == 0) return;
  }
  const bool chargement = EnChargement();
  if (!chargement) {
    try {
      AvantApplicationModification(AGenre, numero);
    } catch (...) {
      // The change comes from the main server and is applied whatever the
      // hook thinks of it.
    }
  }
  const BufferArticle buffer(FXi);
  void* article = buffer.Get();
  if (AGenre == GMA_Creation) {
    const InitialisationLecture::TPorteeLecture portee(ClassType());
    FXi->InitialiserArticle(article);
  } else
    FXi->CopierArticle(numero, article);
  if (AGenre != GMA_Suppression) ConvertirVersArticle(AConteneur, article, AErreur, AGenre);
  if (!chargement) {
    try {
      AvantModificationArticle(AGenre, numero, article);
    } catch (...) {
      // As above: the received change is applied all the same.
    }
  }
  auto apres = [&](uint8_t AGenreFait) {
    if (chargement) {
      IPtr<IResultat> erreur;
      ApresLectureArticle(AConteneur->FAdresseValeur, numero, erreur, article);
      if (erreur) Joindre(AErreur, erreur);
    } else {
      SignalerChangementArticle(AGenreFait, numero, article);
    }
  };
  auto echec = [&](const TResourceString& ATexte) {
    Joindre(AErreur, NouvelleErreur(Format(LoadResString(ATexte), {FNom, -DernierResultat()})));
  };
  bool reussi = false;
  switch (AGenre) {
    case GMA_Creation:
      numero = FXi->TXiCourant::Creer(article);
      reussi = numero != 0;
      if (reussi) {
        if (FXi->IdentDe(article) > FXi->DernierIdent()) FXi->SetDernierIdent(FXi->IdentDe(article));
        apres(GMA_Creation);
      } else {
        AbandonnerArticle(article);
        echec(rsImpossibleCreerArticle);
      }
      break;
    case GMA_Modification:
      if (FXi->IdentDe(article) > FXi->DernierIdent()) FXi->SetDernierIdent(FXi->IdentDe(article));
      reussi = FXi->TXiCourant::Modifier(numero, article);
      if (reussi)
        apres(GMA_Modification);
      else
        echec(rsImpossibleModifierArticle);
      break;
    default:
      if (chargement) AbandonnerArticle(article);
      reussi = FXi->TXiCourant::Supprimer(numero);
      if (!reussi)
        echec(rsImpossibleSupprimerArticle);
      else if (!chargement)
        SignalerChangementArticle(GMA_Suppression, numero, article);
      break;
  }
  if (!chargement && !AErreur) ApresApplicationModification(AGenre, numero);
}

void TNetXi::EcrireArticleDansConteneur(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur) {
  AIdent = 0;
  if (FXi == nullptr || !FXi->ArticleExiste(ANumero)) return;
  AIdent = FXi->GetIdentDeNumero(ANumero);
  IPtr<IResultat> erreur;
  ConvertirVersStocke(FXi->RecordDeNumero(ANumero), AConteneur, erreur, ANumero, GMA_Modification);
  // As in a base file, an article whose conversion reports a problem
  // without failing travels all the same.
}

void TNetXi::LireArticleDepuisFormateur(void* AArticle, IFormatter* AFormatter) {
  TConteneurParametre* conteneur = GetConteneur();
  LireStocke(AFormatter, conteneur);
  IPtr<IResultat> erreur;
  ConvertirVersArticle(conteneur, AArticle, erreur, GMA_Creation);
  if (erreur) erreur->Lever();
}

void TNetXi::EcrireArticleDansFormateur(const void* AArticle, IFormatter* AFormatter) {
  TConteneurParametre* conteneur = GetConteneur();
  IPtr<IResultat> erreur;
  ConvertirVersStocke(AArticle, conteneur, erreur, 0, GMA_Modification);
  if (erreur) erreur->Lever();
  EcrireStocke(AFormatter, conteneur);
}

void TNetXi::AjouterErreurConversionLecture(IPtr<IResultat>& AErreur, const Chaine& ATexte) {
  AjouterErreur(NouvelleErreur(ATexte), AErreur, LoadResString(rsErreurConversionDeserialisation),
                {FNom, ClassName()});
}

void TNetXi::AjouterErreurConversionEcriture(IPtr<IResultat>& AErreur, const Chaine& ATexte) {
  AjouterErreur(NouvelleErreur(ATexte), AErreur, LoadResString(rsErreurConversionSerialisation), {FNom});
}

// ---- modification delegate

uint32_t TNetXi::CreerArticle(void* AArticle) {
  const uint32_t ident = FXi->DernierIdent() + 1;
  FXi->EcrireIdent(AArticle, ident);
  AvantModificationArticle(GMA_Creation, 0, AArticle);
  const uint32_t numero = FXi->TXiCourant::Creer(AArticle);
  if (numero == 0) {
    IPtr<TResultatBaseCreationImpossible> refus(new TResultatBaseCreationImpossible(this));
    if (FXi->DernierResultatXi() == -2) refus->SetInfosIndex(TexteHookRefusant(FXi));
    refus->Lever();
  }
  FXi->SetDernierIdent(ident);
  EnregistrerModification(GMA_Creation, numero);
  if (FSessionDeTravail) FSessionDeTravail->SignalerModification();
  ApresModificationArticle(GMA_Creation, numero);
  FXi->CopierArticle(numero, AArticle);
  return numero;
}

void TNetXi::ModifierArticle(uint32_t ANumero, void* AArticle) {
  AvantModificationArticle(GMA_Modification, ANumero, AArticle);
  if (!FXi->TXiCourant::Modifier(ANumero, AArticle)) {
    IPtr<TResultatBaseModificationImpossible> refus(new TResultatBaseModificationImpossible(this));
    if (FXi->DernierResultatXi() == -5) refus->SetInfosIndex(TexteHookRefusant(FXi));
    refus->Lever();
  }
  EnregistrerModification(GMA_Modification, ANumero);
  if (FSessionDeTravail) FSessionDeTravail->SignalerModification();
  ApresModificationArticle(GMA_Modification, ANumero);
  FXi->CopierArticle(ANumero, AArticle);
}

void TNetXi::SupprimerArticle(uint32_t ANumero) {
  AvantModificationArticle(GMA_Suppression, ANumero, nullptr);
  EnregistrerModification(GMA_Suppression, ANumero);
  if (!FXi->TXiCourant::Supprimer(ANumero)) {
    IPtr<TResultatBaseSuppressionImpossible> refus(new TResultatBaseSuppressionImpossible(this));
    refus->Lever();
  }
  if (FSessionDeTravail) FSessionDeTravail->SignalerModification();
  ApresModificationArticle(GMA_Suppression, ANumero);
}

void TNetXi::GetNom(Chaine& ANom) { ANom = FNom; }

// ------------------------------------------------ TPersistanceBidonPourIdentsAuto

MK_DEFINIR_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable, nullptr)

TPersistanceBidonPourIdentsAuto::TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable)
    : TObjetInterfacable(true), FXi(ATable) {}

bool TPersistanceBidonPourIdentsAuto::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TPersistanceBidonPourIdentsAuto, IPersistanceXi>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

uint32_t TPersistanceBidonPourIdentsAuto::CreerArticle(void* AArticle) {
  const uint32_t ident = FXi->DernierIdent() + 1;
  FXi->SetDernierIdent(ident);
  FXi->EcrireIdent(AArticle, ident);
  const uint32_t numero = FXi->TXiCourant::Creer(AArticle);
  if (numero == 0) {
    FXi->SetDernierIdent(ident - 1);
    throw EExceptionCreationImpossible(FXi);
  }
  return numero;
}

void TPersistanceBidonPourIdentsAuto::ModifierArticle(uint32_t ANumero, void* AArticle) {
  if (!FXi->TXiCourant::Modifier(ANumero, AArticle)) throw EExceptionModificationImpossible();
}

void TPersistanceBidonPourIdentsAuto::SupprimerArticle(uint32_t ANumero) {
  if (!FXi->TXiCourant::Supprimer(ANumero)) RefuserSuppression(FXi, ANumero);
}

void TPersistanceBidonPourIdentsAuto::GetNom(Chaine& ANom) { ANom = FXi->ClassName() + u"_tmp"; }
