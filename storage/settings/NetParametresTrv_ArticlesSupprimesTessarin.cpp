#include "storage/settings/NetParametresTrv_ArticlesSupprimesTessarin.h"

#include <cstring>
#include <set>
#include <utility>

#include "datacore/CommandeArticle.h"
#include "datacore/FormesCommandeModification.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ConteneurParametre.h"
#include "storage/common/TraductionReferences.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"

using FormesCommandeModification::VerifierEcriture;
using FormesCommandeModification::VerifierLecture;

TListeArticlesASupprimer::~TListeArticlesASupprimer() {
  for (TArticleNetXiSerialise* article : FArticles) delete article;
}

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TNetArticlesSupprimes, TObjetSerialisable,
                                       new TNetArticlesSupprimes(nullptr, ALiberationAuto))

TNetArticlesSupprimes::TNetArticlesSupprimes(TNetBase* ANetBase, bool ALiberationAuto)
    : TObjetSerialisable(ALiberationAuto), FNetBase(ANetBase) {}

TNetArticlesSupprimes::~TNetArticlesSupprimes() = default;

TListeArticlesASupprimer& TNetArticlesSupprimes::Liste(const Chaine& ANom) {
  auto& liste = FListes[ANom];
  if (!liste) liste = std::make_unique<TListeArticlesASupprimer>();
  return *liste;
}

void TNetArticlesSupprimes::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  VerifierEcriture(AFormatter->WriteInteger(static_cast<int32_t>(FListes.size())));
  for (const auto& [nom, liste] : FListes) {
    VerifierEcriture(AFormatter->WriteString(nom));
    VerifierEcriture(AFormatter->WriteInteger(liste->Nombre()));
    for (int32_t i = 0; i < liste->Nombre(); ++i) liste->Article(i)->Serialiser(AFormatter, AFormat);
  }
}

void TNetArticlesSupprimes::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  FListes.clear();
  int32_t tables = 0;
  VerifierLecture(AFormatter->ReadInteger(tables));
  for (int32_t t = 0; t < tables; ++t) {
    Chaine nom;
    VerifierLecture(AFormatter->ReadString(nom));
    int32_t articles = 0;
    VerifierLecture(AFormatter->ReadInteger(articles));
    TNetXi* netXi = FNetBase != nullptr ? FNetBase->GetNetXiParNom(nom) : nullptr;
    TListeArticlesASupprimer& liste = Liste(nom);
    for (int32_t i = 0; i < articles; ++i) {
      auto article = std::make_unique<TArticleNetXiSerialise>(netXi, 0);
      article->Deserialiser(AFormatter, AFormat);
      liste.Ajouter(article.release());
    }
  }
}

namespace {

// Stands, during the conversion of one kept copy, for the kept rows that
// its references name: each gets a number that no row of its table has,
// which the reference translation answers for.
class TResolutionCopiesConservees final : public IResolutionReferencesConservees {
 public:
  // Writing: the number that stands for that kept row of ATable.
  uint32_t Jeton(TXiClientServeur_* ATable, uint32_t AIdent) {
    const uint32_t jeton = ATable->PlusGrandNumero() + 1 + FNombreJetons[ATable]++;
    FIdents[{ATable, jeton}] = AIdent;
    return jeton;
  }
  // Reading: the idents of the kept rows, by table.
  void AjouterConserve(TXiClientServeur_* ATable, uint32_t AIdent) { FConserves[ATable].insert(AIdent); }
  // The ident a number given while reading stands for; 0 when none.
  uint32_t IdentDuJeton(TXiClientServeur_* ATable, uint32_t AJeton) const {
    const auto trouve = FIdents.find({ATable, AJeton});
    return trouve != FIdents.end() ? trouve->second : 0;
  }
  // Forgets the numbers given for the previous copy.
  void NouvelleCopie() {
    FIdents.clear();
    FNombreJetons.clear();
  }

  uint32_t IdentConserve(TXiClientServeur_* ATable, uint32_t ANumero) override { return IdentDuJeton(ATable, ANumero); }
  uint32_t NumeroConserve(TXiClientServeur_* ATable, uint32_t AIdent) override {
    const auto trouve = FConserves.find(ATable);
    if (trouve == FConserves.end() || trouve->second.count(AIdent) == 0) return 0;
    return Jeton(ATable, AIdent);
  }

 private:
  std::map<std::pair<TXiClientServeur_*, uint32_t>, uint32_t> FIdents;
  std::map<TXiClientServeur_*, uint32_t> FNombreJetons;
  std::map<TXiClientServeur_*, std::set<uint32_t>> FConserves;
};

uint32_t NetArticlesSupprimesValeurChamp(const void* ARecord, int32_t AOffset) {
  uint32_t valeur;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AOffset, sizeof valeur);
  return valeur;
}

void NetArticlesSupprimesEcrireChamp(void* ARecord, int32_t AOffset, uint32_t AValeur) {
  std::memcpy(static_cast<uint8_t*>(ARecord) + AOffset, &AValeur, sizeof AValeur);
}

// The stored form of copy ANumero of ACopies. A reference whose number no
// longer names the row it named when the copy was kept (that row deleted
// with it, or its number taken again since) and whose row is kept too is
// written with that row's ident. A reference to a row neither live nor
// kept fails as any reference to a missing row.
TArticleNetXiSerialise* NetArticlesSupprimesCopieStockee(TNetXi* ANetXi, TXiClientServeur_* ATable,
                                                         TXiClientServeur_* ACopies, uint32_t ANumero,
                                                         const TArticlesSupprimes& AArticlesSupprimes) {
  const void* record = ACopies->RecordDeNumero(ANumero);
  TResolutionCopiesConservees resolution;
  void* modifie = nullptr;
  try {
    if (const auto* references = AArticlesSupprimes.ReferencesConservees(ATable, ANumero)) {
      for (const TArticlesSupprimes::TReferenceConservee& reference : *references) {
        TXiClientServeur_* destination = reference.Destination;
        const uint32_t numero = NetArticlesSupprimesValeurChamp(record, reference.Offset);
        if (numero != 0 && destination->GetIdentDeNumero(numero) == reference.Ident) continue;
        if (!AArticlesSupprimes.EstConserve(destination, reference.Ident)) continue;
        if (modifie == nullptr) {
          modifie = ACopies->AllouerBufferTmp(true);
          ACopies->CopierArticle(ANumero, modifie);
        }
        NetArticlesSupprimesEcrireChamp(modifie, reference.Offset, resolution.Jeton(destination, reference.Ident));
      }
    }
    TArticleNetXiSerialise* article = nullptr;
    {
      TResolutionReferencesConserveesActive active(&resolution);
      article = TArticleNetXiSerialise::CreerDepuisArticle(ANetXi, modifie != nullptr ? modifie : record);
    }
    if (modifie != nullptr) ACopies->LibererBufferTmp(modifie, true);
    return article;
  } catch (...) {
    if (modifie != nullptr) ACopies->LibererBufferTmp(modifie, true);
    throw;
  }
}

}  // namespace

void TNetArticlesSupprimes::RafraichirDepuis(TArticlesSupprimes& AArticlesSupprimes) {
  FListes.clear();
  if (FNetBase == nullptr) return;
  for (int32_t i = 0; i < FNetBase->NbNetXi(); ++i) {
    TNetXi* netXi = FNetBase->GetNetXi(i);
    TXiClientServeur_* table = netXi != nullptr ? netXi->GetXi() : nullptr;
    TXiClientServeur_* copies = table != nullptr ? AArticlesSupprimes.GetArticles(table) : nullptr;
    if (copies == nullptr) continue;
    TListeArticlesASupprimer& liste = Liste(netXi->GetNom());
    for (uint32_t numero = 1; numero <= copies->PlusGrandNumero(); ++numero) {
      if (!copies->ArticleExiste(numero)) continue;
      liste.Ajouter(NetArticlesSupprimesCopieStockee(netXi, table, copies, numero, AArticlesSupprimes));
    }
  }
}

void TNetArticlesSupprimes::ReconstruireDans(TArticlesSupprimes& AArticlesSupprimes) {
  AArticlesSupprimes.Vider();
  if (FNetBase == nullptr) return;
  // A kept article may name another one, of any list (a cascade): every
  // kept ident is known before the first conversion.
  TResolutionCopiesConservees resolution;
  for (const auto& [nom, liste] : FListes) {
    TNetXi* netXi = FNetBase->GetNetXiParNom(nom);
    TXiClientServeur_* table = netXi != nullptr ? netXi->GetXi() : nullptr;
    if (table == nullptr) continue;
    for (int32_t i = 0; i < liste->Nombre(); ++i)
      if (liste->Article(i)->GetConteneur() != nullptr)
        resolution.AjouterConserve(table, liste->Article(i)->GetIdent());
  }
  for (const auto& [nom, liste] : FListes) {
    TNetXi* netXi = FNetBase->GetNetXiParNom(nom);
    TXiClientServeur_* table = netXi != nullptr ? netXi->GetXi() : nullptr;
    if (table == nullptr) continue;
    // Number 0 is no article: this only creates the empty copy.
    AArticlesSupprimes.AjouterArticleSupprime(table, 0);
    for (int32_t i = 0; i < liste->Nombre(); ++i) {
      TArticleNetXiSerialise* article = liste->Article(i);
      if (article->GetConteneur() == nullptr) continue;
      void* record = table->AllouerBufferTmp(true);
      try {
        resolution.NouvelleCopie();
        IPtr<IResultat> erreur;
        {
          TResolutionReferencesConserveesActive active(&resolution);
          netXi->StockeVersArticle(article->GetConteneur()->FAdresseValeur, record, erreur, 1);
        }
        // The copy keeps the ident of every row it names, as a copy kept
        // at a deletion does; a reference to a kept row holds 0, as no
        // live row stands for it.
        TArticlesSupprimes::TReferencesConservees references;
        for (TReferencement* referencement : table->Referencements()) {
          auto* reference = dynamic_cast<TImplReferencement*>(referencement);
          if (reference == nullptr || reference->ParIdent()) continue;
          TXiClientServeur_* destination = reference->TableDestination(record);
          if (destination == nullptr) continue;
          const int32_t offset = reference->Champ()->Offset();
          const uint32_t numero = NetArticlesSupprimesValeurChamp(record, offset);
          if (numero == 0) continue;
          const uint32_t conserve = resolution.IdentDuJeton(destination, numero);
          const uint32_t ident = conserve != 0 ? conserve : destination->GetIdentDeNumero(numero);
          if (ident == 0) continue;
          references.push_back({offset, destination, ident});
          if (conserve != 0) NetArticlesSupprimesEcrireChamp(record, offset, 0);
        }
        AArticlesSupprimes.AjouterCopie(table, record, std::move(references));
      } catch (const Exception&) {
        // A kept article that no longer converts is not reported again.
      }
      table->LibererBufferTmp(record, true);
    }
  }
}
