#include "datacore/Xi.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "datacore/ExceptionsXi.h"
#include "datacore/IndexXi.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/CompteurModificationsBases.h"
#include "foundation/InfosChamps.h"
#include "platform/Format.h"
#include "platform/Texte.h"

MK_DEFINIR_CLASSE(TXi, TObjIntf, nullptr)

namespace {

// The hooks of a pass, copied at its start so that a hook may register or
// unregister hooks while the pass runs; tables rarely have more than a few
// hooks, so the copy stays on the stack.
class TPassageHooks {
 public:
  explicit TPassageHooks(const std::vector<THookXi*>& AHooks) : FNb(AHooks.size()) {
    if (FNb <= kLocal) {
      std::copy(AHooks.begin(), AHooks.end(), FLocal);
      FDebut = FLocal;
    } else {
      FDebordement = AHooks;
      FDebut = FDebordement.data();
    }
  }
  THookXi* const* begin() const { return FDebut; }
  THookXi* const* end() const { return FDebut + FNb; }

 private:
  static constexpr size_t kLocal = 16;
  size_t FNb;
  THookXi* FLocal[kLocal];
  std::vector<THookXi*> FDebordement;
  THookXi** FDebut;
};

}  // namespace

TXi::TXi(TClasseArticle AClasseArticle)
    : FClasseArticle(AClasseArticle),
      FAllocateurBackups(AClasseArticle),
      FAllocateurArticles(AClasseArticle, 10),
      FAllocateurBufferTmp(AClasseArticle),
      FDescription(*AClasseArticle),
      FInfosChamps(TInfosChamps::DuType(FDescription.TypeInfo)) {
  FIndexCreation = new TIndexCreation_(this);
  // The default article lives outside the allocators, which Vider clears.
  const TDescriptionInstance& instance = FDescription.Instance;
  void* memoire = ::operator new(static_cast<size_t>(instance.Taille),
                                 std::align_val_t(static_cast<size_t>(instance.Alignement)));
  std::memset(memoire, 0, static_cast<size_t>(instance.Taille));
  FArticleDefaut = static_cast<TArticleXi_*>(memoire);
  FDescription.Construire(RecordArticle(FArticleDefaut));
  // A table made where a freed one stood must not pass for it.
  CompteurModificationsBases::Signaler();
}

TXi::~TXi() {
  CompteurModificationsBases::Signaler();
  while (FTransactionCourante != nullptr) {
    FNbTransactionsEnAttente = 0;
    RollbackNiveau();
  }
  delete FIndexCreation;
  while (!FHooks.empty()) {
    THookXi* hook = FHooks.back();
    FHooks.pop_back();
    delete hook;
  }
  FDescription.Effacer(RecordArticle(FArticleDefaut), false);
  ::operator delete(static_cast<void*>(FArticleDefaut),
                    std::align_val_t(static_cast<size_t>(FDescription.Instance.Alignement)));
}

// ---------------------------------------------------------------- state

TEtatTransactionXi* TXi::CreerEtat() const { return new TEtatTransactionXi(); }

void TXi::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  if (ASens == cpeVersEtat) {
    AEtat.FTransactionCourante = FTransactionCourante;
    AEtat.FNbTransactionsEnAttente = FNbTransactionsEnAttente;
    AEtat.FNbArticles = FNbArticles;
  } else {
    FTransactionCourante = AEtat.FTransactionCourante;
    FNbTransactionsEnAttente = AEtat.FNbTransactionsEnAttente;
    FNbArticles = AEtat.FNbArticles;
  }
}

TXi* TXi::DebuterTransaction() {
  VerifierEcriture();
  ++FNbTransactionsEnAttente;
  return this;
}

void TXi::Materialiser() {
  // Every change passes here once its vetoes are passed, before it is made.
  CompteurModificationsBases::Signaler();
  if (FNbTransactionsEnAttente == 0) return;
  --FNbTransactionsEnAttente;
  std::unique_ptr<TEtatTransactionXi> etat(CreerEtat());
  CopierEtat(*etat, cpeVersEtat);
  etat->FHooks.reserve(FHooks.size());
  for (THookXi* hook : TPassageHooks(FHooks)) etat->FHooks.push_back({hook, hook->DebutTransaction()});
  FLibres.InitTrans();
  FArticles.InitTrans();
  auto* transaction = new TInfosTransaction();
  transaction->FNiveau = FTransactionCourante != nullptr ? FTransactionCourante->FNiveau + 4 : 4;
  transaction->FSnapshot = std::move(etat);
  FTransactionCourante = transaction;
  FNbTransactionsEnAttente = 0;
}

void TXi::LibererArticleSupprime(TArticleXi_* AArticle, TInfosTransaction* ATransaction) {
  if (ATransaction == nullptr) {
    FAllocateurArticles.LibererArticle(AArticle);
    return;
  }
  if (AArticle->FTransaction == ATransaction->FNiveau + 1) {
    auto& crees = ATransaction->FCrees;
    for (size_t i = crees.size(); i-- > 0;)
      if (crees[i] == AArticle) {
        crees.erase(crees.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    FAllocateurArticles.LibererArticle(AArticle);
  } else {
    ATransaction->FSupprimes.push_back(AArticle);
  }
}

void TXi::Commit() {
  VerifierEcriture();
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
    return;
  }
  TInfosTransaction* transaction = FTransactionCourante;
  if (transaction == nullptr)
    throw EInvalidOperation(Format(LoadResString(rsAucuneTransactionOuverte), {ClassName()}));
  std::unique_ptr<TEtatTransactionXi>& snapshot = transaction->FSnapshot;
  if (snapshot->FNbTransactionsEnAttente > 0) {
    --snapshot->FNbTransactionsEnAttente;
    return;
  }
  TInfosTransaction* englobante = snapshot->FTransactionCourante;
  for (const TBackupArticle& backup : transaction->FBackups) {
    TArticleXi_* article = backup.Article;
    article->FTransaction = backup.Copie->FTransaction;
    if (englobante == nullptr || article->FTransaction == englobante->FNiveau + 1 ||
        article->FTransaction == englobante->FNiveau + 2) {
      FAllocateurBackups.LibererArticle(backup.Copie);
    } else {
      englobante->FBackups.push_back(backup);
      article->FTransaction = englobante->FNiveau + 2;
    }
  }
  for (TArticleXi_* article : transaction->FSupprimes) LibererArticleSupprime(article, englobante);
  for (TArticleXi_* article : transaction->FCrees) {
    if (englobante != nullptr) {
      article->FTransaction = englobante->FNiveau + 1;
      englobante->FCrees.push_back(article);
    } else {
      article->FTransaction = -2;
    }
  }
  std::unique_ptr<TEtatTransactionXi> etat = std::move(transaction->FSnapshot);
  delete transaction;
  FTransactionCourante = englobante;
  FLibres.Commit();
  FArticles.Commit();
  for (const TEtatTransactionXi::THookSauve& h : etat->FHooks) {
    h.Hook->CommitTransaction(h.Backup);
    delete h.Backup;
  }
}

void TXi::Rollback() {
  VerifierEcriture();
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
    return;
  }
  if (FTransactionCourante == nullptr)
    throw EInvalidOperation(Format(LoadResString(rsAucuneTransactionOuverte), {ClassName()}));
  RollbackNiveau();
}

void TXi::RollbackNiveau() {
  CompteurModificationsBases::Signaler();
  TInfosTransaction* transaction = FTransactionCourante;
  for (const TBackupArticle& backup : transaction->FBackups) {
    FDescription.Copier(RecordArticle(backup.Copie), RecordArticle(backup.Article));
    backup.Article->FTransaction = backup.Copie->FTransaction;
    FAllocateurBackups.LibererArticle(backup.Copie);
  }
  for (TArticleXi_* article : transaction->FCrees) FAllocateurArticles.LibererArticle(article);
  std::unique_ptr<TEtatTransactionXi> etat = std::move(transaction->FSnapshot);
  delete transaction;
  for (const TEtatTransactionXi::THookSauve& h : etat->FHooks) {
    h.Hook->RollbackTransaction(h.Backup);
    delete h.Backup;
  }
  FLibres.Rollback();
  CopierEtat(*etat, cpeDepuisEtat);
  FArticles.Rollback();
}

// -------------------------------------------------------------- changes

uint32_t TXi::Creer(void* ARecord) {
  VerifierEcriture();
  FHookRefusant = nullptr;
  const uint32_t numero = FLibres.Count() > 0 ? FLibres.Get(0) : FNbArticles + 1;
  for (THookXi* hook : TPassageHooks(FHooks))
    if (!hook->AvantCreation(numero, ARecord)) {
      FHookRefusant = hook;
      SetDernierResultat(-2);
      return 0;
    }
  Materialiser();
  AjouterArticle(numero, ARecord);
  for (THookXi* hook : TPassageHooks(FHooks)) hook->ApresCreation(numero);
  SetDernierResultat(1);
  return numero;
}

void TXi::AjouterArticle(uint32_t ANumero, void* ARecord) {
  if (FLibres.Count() > 0) FLibres.Delete(0);
  TArticleXi_* article = FAllocateurArticles.AllouerArticle();
  if (FTransactionCourante != nullptr) {
    article->FTransaction = FTransactionCourante->FNiveau + 1;
    FTransactionCourante->FCrees.push_back(article);
  }
  article->FNumero = ANumero;
  FDescription.Copier(ARecord, RecordArticle(article));
  if (static_cast<int32_t>(ANumero - 1) < FArticles.Count())
    FArticles.Set(static_cast<int32_t>(ANumero - 1), article);
  else
    FArticles.Append(article);
  ++FNbArticles;
}

uint32_t TXi::CreerSansHooks(void* ARecord) {
  if (EnTransaction() || FLibres.Count() > 0) return TXi::Creer(ARecord);
  VerifierEcriture();
  FHookRefusant = nullptr;
  const uint32_t numero = FNbArticles + 1;
  AjouterArticle(numero, ARecord);
  SetDernierResultat(1);
  return numero;
}

bool TXi::Modifier(uint32_t ANumero, void* ARecord) {
  VerifierEcriture();
  FHookRefusant = nullptr;
  if (!ArticleExiste(ANumero)) {
    SetDernierResultat(-4);
    return false;
  }
  TArticleXi_* article = FArticles.Get(static_cast<int32_t>(ANumero - 1));
  void* actuel = RecordArticle(article);
  for (THookXi* hook : TPassageHooks(FHooks))
    if (!hook->AvantModification(ANumero, actuel, ARecord)) {
      FHookRefusant = hook;
      SetDernierResultat(-5);
      return false;
    }
  Materialiser();
  if (TInfosTransaction* transaction = FTransactionCourante) {
    const int32_t niveau = transaction->FNiveau;
    if (article->FTransaction != niveau + 1 && article->FTransaction != niveau + 2) {
      TArticleXi_* copie = FAllocateurBackups.AllouerArticle();
      copie->FTransaction = article->FTransaction;
      copie->FNumero = ANumero;
      FDescription.Copier(actuel, RecordArticle(copie));
      article->FTransaction = niveau + 2;
      transaction->FBackups.push_back({article, copie});
    }
  }
  FDescription.Copier(ARecord, actuel);
  for (THookXi* hook : TPassageHooks(FHooks)) hook->ApresModification(ANumero);
  SetDernierResultat(0);
  return true;
}

void TXi::InitialiserArticle(void*) {}

bool TXi::Supprimer(uint32_t ANumero) {
  VerifierEcriture();
  FHookRefusant = nullptr;
  if (!ArticleExiste(ANumero)) {
    SetDernierResultat(-3);
    return false;
  }
  TArticleXi_* article = FArticles.Get(static_cast<int32_t>(ANumero - 1));
  for (THookXi* hook : TPassageHooks(FHooks))
    if (!hook->AvantSuppression(ANumero, RecordArticle(article))) {
      FHookRefusant = hook;
      SetDernierResultat(-6);
      return false;
    }
  Materialiser();
  const uint32_t plusHaut = PlusGrandNumero();
  if (plusHaut > ANumero) {
    FLibres.Add(ANumero);
  } else {
    // The new highest number is the greatest existing one below: the free
    // numbers just below the deleted one go with it.
    uint32_t haut = ANumero;
    while (FLibres.Count() > 0 && FLibres.Get(FLibres.Count() - 1) == haut - 1) {
      FLibres.Delete(FLibres.Count() - 1);
      --haut;
    }
  }
  FArticles.Set(static_cast<int32_t>(ANumero - 1), nullptr);
  LibererArticleSupprime(article, FTransactionCourante);
  for (THookXi* hook : TPassageHooks(FHooks)) hook->ApresSuppression(ANumero);
  --FNbArticles;
  SetDernierResultat(0);
  return true;
}

bool TXi::EstModifiable(uint32_t) { return true; }

bool TXi::EstSupprimable(uint32_t) { return true; }

void TXi::Vider() {
  VerifierEcriture();
  Materialiser();
  for (THookXi* hook : TPassageHooks(FHooks)) hook->Vidage();
  if (TInfosTransaction* transaction = FTransactionCourante) {
    const int32_t cree = transaction->FNiveau + 1;
    for (uint32_t numero : *this) {
      TArticleXi_* article = FArticles.Get(static_cast<int32_t>(numero - 1));
      if (article->FTransaction == cree)
        FAllocateurArticles.LibererArticle(article);
      else
        transaction->FSupprimes.push_back(article);
    }
    // Every article created in this level is gone.
    transaction->FCrees.clear();
  } else {
    FAllocateurArticles.Clear();
  }
  FLibres.Clear();
  FArticles.Clear();
  FNbArticles = 0;
}

void TXi::PrevoirArticles(uint32_t ANombre) {
  VerifierEcriture();
  const int64_t voulu = int64_t{FArticles.Count()} + ANombre;
  if (voulu > INT32_MAX) return;
  if (voulu > FArticles.Capacity()) FArticles.Grow(static_cast<int32_t>(voulu));
  FAllocateurArticles.PrevoirElements(static_cast<int32_t>(ANombre));
}

// ---------------------------------------------------------------- hooks

void TXi::AjouterHook(THookXi* AHook) {
  VerifierEcriture();
  FHooks.push_back(AHook);
}

void TXi::RetirerHook(THookXi* AHook) {
  VerifierEcriture();
  for (size_t i = FHooks.size(); i-- > 0;)
    if (FHooks[i] == AHook) {
      FHooks.erase(FHooks.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  // A hook that leaves during a transaction takes no further part in it.
  for (TInfosTransaction* t = FTransactionCourante; t != nullptr; t = t->FSnapshot->FTransactionCourante) {
    auto& sauves = t->FSnapshot->FHooks;
    for (size_t i = sauves.size(); i-- > 0;)
      if (sauves[i].Hook == AHook) {
        delete sauves[i].Backup;
        sauves.erase(sauves.begin() + static_cast<std::ptrdiff_t>(i));
      }
  }
}

std::vector<THookXi*> TXi::HooksRefusantCreation(const void* ARecord) {
  std::vector<THookXi*> refusants;
  const uint32_t numero = FLibres.Count() > 0 ? FLibres.Get(0) : FNbArticles + 1;
  for (THookXi* hook : TPassageHooks(FHooks))
    if (!hook->AvantCreation(numero, ARecord)) refusants.push_back(hook);
  return refusants;
}

void TXi::EcritureHorsVerrou() const {
  const std::string table = VersUtf8(ClassName());
  if (SlotFil() != 0)
    VerrouBase::Detail::ArreterSurViolation("Table " + table + " changed on request thread (slot " +
                                            std::to_string(SlotFil()) +
                                            "): the request threads only read the tables of the bases; the change "
                                            "is posted to the main thread");
  VerrouBase::Detail::ArreterSurViolation("Table " + table +
                                          " changed while the request threads may read it, without the exclusive "
                                          "side of the bases' lock (TGardeEcritureBase) held on this thread");
}

// -------------------------------------------------------------- lookups

void TXi::VerifierArticleExiste(uint32_t ANumero, bool AZeroAutorise) const {
  if (ANumero == 0 && AZeroAutorise) return;
  if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

void TXi::VerifierArticleExiste(const TXi* AXi, uint32_t ANumero, bool AZeroAutorise) {
  if (AXi == nullptr) throw EExceptionArticleInexistant(nullptr, ANumero);
  AXi->VerifierArticleExiste(ANumero, AZeroAutorise);
}

TArticleXi_* TXi::GetArticle(uint32_t ANumero, int32_t AMode) const {
  if (ArticleExiste(ANumero)) return FArticles.Get(static_cast<int32_t>(ANumero - 1));
  switch (AMode) {
    case 0:
      return nullptr;
    case 1:
      throw EExceptionArticleInexistant(this, ANumero);
    default:
      return FArticleDefaut;
  }
}

bool TXi::CopierArticle(uint32_t ANumero, void* ABuffer) const {
  const bool existe = ArticleExiste(ANumero);
  const TArticleXi_* article = existe ? FArticles.Get(static_cast<int32_t>(ANumero - 1)) : FArticleDefaut;
  FDescription.Copier(RecordArticle(article), ABuffer);
  return existe;
}

void TXi::GetNumerosArticles(TDynArray<uint32_t>& ANumeros) const {
  ANumeros = TDynArray<uint32_t>(static_cast<int32_t>(FNbArticles));
  uint32_t* p = ANumeros.Modifiable();
  for (uint32_t numero : *this) *p++ = numero;
}

TAllocateurBufferTmp& TXi::AllocateurBufferTmpDuSlot(int32_t ASlot) {
  std::unique_ptr<TAllocateurBufferTmp>& allocateur = FAllocateursBufferTmp[ASlot];
  if (!allocateur) allocateur = std::make_unique<TAllocateurBufferTmp>(FClasseArticle);
  return *allocateur;
}
