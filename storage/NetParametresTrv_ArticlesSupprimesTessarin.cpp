#include "storage/NetParametresTrv_ArticlesSupprimesTessarin.h"

#include "datacore/CommandeArticle.h"
#include "datacore/FormesCommandeModification.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ConteneurParametre.h"
#include "tables/reference/ParametresTrv_ArticlesSupprimes.h"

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
      liste.Ajouter(TArticleNetXiSerialise::CreerDepuisArticle(netXi, copies->RecordDeNumero(numero)));
    }
  }
}

void TNetArticlesSupprimes::ReconstruireDans(TArticlesSupprimes& AArticlesSupprimes) {
  AArticlesSupprimes.Vider();
  if (FNetBase == nullptr) return;
  for (const auto& [nom, liste] : FListes) {
    TNetXi* netXi = FNetBase->GetNetXiParNom(nom);
    TXiClientServeur_* table = netXi != nullptr ? netXi->GetXi() : nullptr;
    if (table == nullptr) continue;
    // Number 0 is no article: this only creates the empty copy.
    AArticlesSupprimes.AjouterArticleSupprime(table, 0);
    TXiClientServeur_* copies = AArticlesSupprimes.GetArticles(table);
    if (copies == nullptr) continue;
    for (int32_t i = 0; i < liste->Nombre(); ++i) {
      TArticleNetXiSerialise* article = liste->Article(i);
      if (article->GetConteneur() == nullptr) continue;
      void* record = table->AllouerBufferTmp(true);
      try {
        IPtr<IResultat> erreur;
        netXi->StockeVersArticle(article->GetConteneur()->FAdresseValeur, record, erreur, 1);
        copies->TXiCourant::Creer(record);
      } catch (const Exception&) {
        // A kept article that no longer converts is not reported again.
      }
      table->LibererBufferTmp(record, true);
    }
  }
}
