#include "verification/import/ImportTessarin.h"

#include <exception>
#include <iterator>
#include <utility>

#include "base/BaseXiVlm.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/XiClientServeur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/VlmDevoir.h"
#include "domain/VlmEleve.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/PublisherStd.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "verification/import/BaseAuxiliaire.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/FabriqueImportateurs.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"

namespace {

// The merge in progress on the school base: the counting callback works
// only while it is set.
constexpr uint8_t cOperationImportTessarin = 7;

IPtr<IResultat> ErreurDeTexte(const Chaine& AMessage) { return IPtr<IResultat>(new TErreur(AMessage)); }

// What an EResultat carries; an error of its message when it carries none.
IPtr<IResultat> ResultatDe(const EResultat& AException) {
  IPtr<IResultat> resultat = const_cast<EResultat&>(AException).GetResultat();
  return resultat ? resultat : ErreurDeTexte(AException.Message());
}

// An error never goes under a result that is none (alerts so far), which
// would hide it from the decision to keep the merge: the error becomes the
// top, the alerts under it. AEnveloppe holds the sub-result already.
void PlacerErreurAuSommet(const IPtr<IResultat>& AEnveloppe, IPtr<IResultat>& AResultat) {
  const IPtr<IResultat> alertes = AResultat;
  AResultat = AEnveloppe;
  AResultat->AjouterResultat(alertes);
}

// The sub-result added to AResultat, which, when still nil, first becomes
// an error of AMessage.
void AjouterAuResultatFormate(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AResultat,
                              const Chaine& AMessage) {
  if (!ASousResultat) return;
  if (AResultat && !AResultat->EstErreur() && ASousResultat->EstErreur()) {
    const IPtr<IResultat> erreur = ErreurDeTexte(AMessage);
    erreur->AjouterResultat(ASousResultat);
    PlacerErreurAuSommet(erreur, AResultat);
    return;
  }
  if (!AResultat) AResultat = ErreurDeTexte(AMessage);
  AResultat->AjouterResultat(ASousResultat);
}

// The failure of an article's or a table's guard: an EResultat's result,
// any other exception as an error of its message. Anything else passes.
template <class TTravail>
IPtr<IResultat> Garder(TTravail&& ATravail) {
  try {
    ATravail();
  } catch (const EResultat& exception) {
    return ResultatDe(exception);
  } catch (const Exception& exception) {
    return ErreurDeTexte(exception.Message());
  } catch (const std::exception& exception) {
    return ErreurDeTexte(DepuisUtf8(exception.what()));
  }
  return IPtr<IResultat>();
}

}  // namespace

TImportTessarin::TImportTessarin() : TImportTessarin(FabriquesImportateurs()) {}

TImportTessarin::TImportTessarin(std::vector<TFabriqueImportateur> AFabriques)
    : FFabriques(std::move(AFabriques)),
      FTranslateur(std::make_unique<TTranslateurCle>()),
      FInfosFusionClient(std::make_unique<TVlmInfosFusionClient>()) {
  FNetBaseDest = dynamic_cast<TNetBaseClientServeurVLM*>(ListeNetBases::NetBaseCourante());
  FBaseXiDest = FNetBaseDest != nullptr ? dynamic_cast<TBaseXiVlm*>(FNetBaseDest->GetBaseXi()) : nullptr;
  if (FBaseXiDest == nullptr) throw Exception(LoadResString(rsImportBaseCouranteInvalide));
}

TImportTessarin::~TImportTessarin() {
  // The importers first: they refer to the school base's tables.
  FDictionnaireImportTessarinTable.clear();
  FTranslateur.reset();
  FInfosFusionClient.reset();
  FBaseXiDest = nullptr;
  FResultat.reset();
}

std::vector<TFabriqueImportateur> TImportTessarin::FabriquesImportateurs() { return {&CreerImportateurTessarin}; }

// ---- The import

void TImportTessarin::Importer(TStream* AStreamBaseTessarin) {
  FResultat.reset();
  FInfosFusionClient->Vider();
  FDictionnaireImportTessarinTable.clear();
  // The current teacher and base are program-wide: set aside for the read
  // of the grade book, which is made current, and put back after it.
  const uint32_t professeurCourant = VlmEleve::GetNumeroProfesseurCourant();
  Stockage::EmpilerBaseCourante();
  bool restaure = false;
  const auto restaurer = [&] {
    if (restaure) return;
    restaure = true;
    VlmEleve::SetNumeroProfesseurCourant(professeurCourant);
    Stockage::DepilerBaseCourante();
  };
  std::unique_ptr<TBinaryFormatterWithSize> formatter;
  TPublisherBaseXi* publisher = FBaseXiDest->Publisher();
  const TypeCallbackNotification compter(this, &TImportTessarin::CompterOperation);
  bool abonne = false;
  const auto nettoyer = [&] {
    if (abonne && publisher != nullptr) publisher->Desabonner(nullptr, cNotifGenerique, 0, compter);
    abonne = false;
    FNetBaseDest->TerminerOperation(cOperationImportTessarin);
    formatter.reset();
    LibererBaseTessarin();
    restaurer();
  };
  try {
    IPtr<IResultat> resultat;
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    FNumeroBaseSrc = liste->RangLibre();
    Stockage::ChangerBaseCourante(FNumeroBaseSrc);
    TNetBase* netBase = liste->GetNetBase(
        FNumeroBaseSrc, IPtr<IInstanciateurBase>(new TInstanciateurClientServeurBaseTessarin()));
    FNetBaseSrc = dynamic_cast<TNetBaseClientServeurVLM*>(netBase);
    FBaseXiTessarin = FNetBaseSrc != nullptr ? dynamic_cast<TBaseXiVlm*>(FNetBaseSrc->GetBaseXi()) : nullptr;
    if (FBaseXiTessarin == nullptr) throw Exception(LoadResString(rsImportBaseAuxiliaireNonCreee));
    // Marked as a grade book: the stored tables then choose the grade
    // book's variants of old stored formats.
    FNetBaseSrc->SetNetBaseTessarin(new TVlmImplNetBaseTessarin(FNetBaseSrc));
    if (AStreamBaseTessarin == nullptr) {
      // No stream, no grade book: a read failure.
      resultat = ErreurDeTexte(Format(LoadResString(rsImportEchecLectureBaseTessarin), {Chaine()}));
    } else {
      AStreamBaseTessarin->SetPosition(0);
      formatter = std::make_unique<TBinaryFormatterWithSize>(TEncoding::UTF8(), true, AStreamBaseTessarin, false,
                                                             nullptr);
      LireBaseTessarin(*formatter, resultat);
    }
    restaurer();
    if (!(resultat && resultat->EstErreur())) {
      FNetBaseDest->DebuterOperation(cOperationImportTessarin);
      FTranslateur->Vider();
      if (publisher != nullptr) abonne = publisher->Abonner(nullptr, cNotifGenerique, 0, compter);
      IPtr<IResultat> traitement;
      TraitementImportation(traitement);
      resultat = traitement;
    }
    AjouterResultatImport(resultat, FResultat, LoadResString(rsImportErreurImporter));
  } catch (...) {
    nettoyer();
    throw;
  }
  nettoyer();
}

void TImportTessarin::LireBaseTessarin(TBinaryFormatterWithSize& AFormatter, IPtr<IResultat>& AResultat) {
  // The reason of a failed read: the exception's result (or message), or
  // the error result the read answered.
  const auto echec = [&](const Chaine& ACause, const IPtr<IResultat>& ADetail) {
    AResultat = ErreurDeTexte(Format(LoadResString(rsImportEchecLectureBaseTessarin), {ACause}));
    if (ADetail) AResultat->AjouterResultat(ADetail);
  };
  IPtr<IResultat> erreurLecture;
  // The grade book is read as the teacher's program wrote it: its services
  // are put aside for the read, so that no manager of built-in rows creates
  // rows in it (with idents that the rows read after them hold already),
  // and given back once it is read.
  TListeProxiesServicesInvocables* services = FBaseXiTessarin->Services();
  const auto rendreServices = [&] {
    if (FBaseXiTessarin->Services() != services) FBaseXiTessarin->SetServices(services);
  };
  try {
    FNetBaseSrc->DebuterOperation(onb_ImportFluxAgglomere);
    FBaseXiTessarin->SetServices(nullptr);
    try {
      FNetBaseSrc->LireDepuisFluxAgglomere(&AFormatter, nullptr, erreurLecture);
    } catch (...) {
      rendreServices();
      FNetBaseSrc->TerminerOperation(onb_ImportFluxAgglomere);
      throw;
    }
    rendreServices();
    FNetBaseSrc->TerminerOperation(onb_ImportFluxAgglomere);
    FNetBaseSrc->SetVersionDonnees(FNetBaseSrc->GetVersionProgramme(), false);
  } catch (EExceptionNet& exception) {
    const IPtr<IResultat> cause = exception.GetResultat();
    echec(cause ? cause->GetMessage() : exception.Message(), cause);
    return;
  } catch (const EResultat& exception) {
    const IPtr<IResultat> cause = ResultatDe(exception);
    echec(cause->GetMessage(), cause);
    return;
  } catch (const Exception& exception) {
    echec(exception.Message(), IPtr<IResultat>());
    return;
  } catch (const std::exception& exception) {
    echec(DepuisUtf8(exception.what()), IPtr<IResultat>());
    return;
  }
  FBaseSrcLue = true;
  // A read that answers an error read no usable grade book: it fails as
  // one that raised, rather than merging what it left half read.
  if (erreurLecture && erreurLecture->EstErreur()) echec(erreurLecture->GetMessage(), erreurLecture);
}

void TImportTessarin::LibererBaseTessarin() {
  if (FNumeroBaseSrc < 0) return;
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  // Only the base this driver put there.
  if (FNetBaseSrc != nullptr && liste->GetNetBase(FNumeroBaseSrc, IPtr<IInstanciateurBase>()) == FNetBaseSrc) {
    // Emptied as a read base is closed (its tables, its services), then
    // its number freed with it.
    if (FBaseSrcLue) {
      try {
        FNetBaseSrc->FermerBase(false, 0, nullptr, 0);
      } catch (const Exception&) {
        // Freed below whatever its closing met.
      }
    }
    ListeNetBases::LibererNetBase(FNumeroBaseSrc);
  }
  FNumeroBaseSrc = -1;
  FNetBaseSrc = nullptr;
  FBaseXiTessarin = nullptr;
  FBaseSrcLue = false;
}

void TImportTessarin::TraitementImportation(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  std::unique_ptr<TComparateurBasesImportTessarin> comparateurs;
  const IPtr<IResultat> echec = Garder([&] {
    InitialiserInfosFusion();
    comparateurs = TComparateurBasesImportTessarin::Creer(FBaseXiTessarin, FBaseXiDest);
    CreerImportateurs(comparateurs.get());
    IPtr<IResultat> resultat;
    SupprimerArticlesSupprimesTessarin(resultat);
    AjouterResultatImport(resultat, AResultat, LoadResString(rsImportErreurSupprimerArticles));
    resultat.reset();
    ImporterBase(resultat);
    AjouterResultatImport(resultat, AResultat, LoadResString(rsImportErreurImporterBase));
    PostTraitements(AResultat);
  });
  AjouterResultatImport(echec, AResultat, LoadResString(rsImportExceptionTraitementImportation));
  // The importers lean on the comparators: both go now.
  FDictionnaireImportTessarinTable.clear();
  comparateurs.reset();
}

void TImportTessarin::PostTraitements(IPtr<IResultat>& AResultat) {
  TypeInfosFusionClient services;
  FInfosFusionClient->GetInfos(u"TXiService", services);
  if (services.NombreArticlesSupprimes > 0)
    TService::ActiverMoyenneMatiereSansSousService(static_cast<uint32_t>(services.NombreArticlesSupprimes));
  VlmDevoir::RetablirRelationsDevoirsServices(true);
  VlmDevoir::NettoyerRelationsDevoirService();
  uint32_t proprietaire = 0;
  IPtr<IResultat> recherche;
  try {
    recherche = TProfesseur::GetNumeroProfesseurProprietaire(FNetBaseSrc, proprietaire);
  } catch (const EResultat& exception) {
    recherche = ResultatDe(exception);
  }
  // An owner the school base does not hold is not found either.
  if (!recherche && proprietaire == 0) recherche = ErreurDeTexte(LoadResString(rsDomaineProprietaireNonTrouve));
  if (recherche) {
    AjouterResultatImport(recherche, AResultat, LoadResString(rsImportErreurPostTraitement));
    return;
  }
  VlmDevoir::CumulerStatistiquesDevoirsProfesseur(proprietaire);
}

// ---- Importers

void TImportTessarin::AjouterImportateur(TImportTessarinTable* AImportateur) {
  std::unique_ptr<TImportTessarinTable> importateur(AImportateur);
  if (!importateur) return;
  FDictionnaireImportTessarinTable[importateur->NomClasseTableDest()] = std::move(importateur);
}

void TImportTessarin::CreerImportateurs(TComparateurBasesImportTessarin* AComparateurBases) {
  FDictionnaireImportTessarinTable.clear();
  for (int32_t i = 0; i < FNetBaseDest->NbNetXi(); ++i) {
    TNetXi* netXi = FNetBaseDest->GetNetXi(i);
    if (netXi == nullptr || netXi->GetXi() == nullptr) continue;
    const Chaine classe = netXi->GetXi()->ClassName();
    if (FDictionnaireImportTessarinTable.contains(classe)) continue;
    for (const TFabriqueImportateur fabrique : FFabriques) {
      if (TImportTessarinTable* importateur = fabrique(classe, netXi, AComparateurBases)) {
        AjouterImportateur(importateur);
        break;
      }
    }
  }
}

TImportTessarinTable* TImportTessarin::GetImportateur(TNetXi* ANetXiDest) const {
  if (ANetXiDest == nullptr || ANetXiDest->GetXi() == nullptr) return nullptr;
  const auto trouve = FDictionnaireImportTessarinTable.find(ANetXiDest->GetXi()->ClassName());
  return trouve != FDictionnaireImportTessarinTable.end() ? trouve->second.get() : nullptr;
}

// ---- Deletions

void TImportTessarin::SupprimerArticlesSupprimesTessarin(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TPublisherBaseXi* publisher = FBaseXiDest->Publisher();
  const TypeCallbackNotification surveiller(this, &TImportTessarin::SurSuppressionArticle);
  const bool abonne = publisher != nullptr && publisher->Abonner(nullptr, cNotifGenerique, 0, surveiller);
  TParametresTessarin* parametres = FBaseXiTessarin->ParametresTessarin();
  TArticlesSupprimes* listes = parametres != nullptr ? parametres->GetArticlesSupprimes() : nullptr;
  const IPtr<IResultat> echec = Garder([&] {
    for (int32_t i = 0; listes != nullptr && i < FNetBaseSrc->NbNetXi(); ++i) {
      const Chaine nom = FNetBaseSrc->GetNetXi(i)->GetNom();
      TNetXi* source = FNetBaseSrc->GetNetXiParNom(nom);
      TNetXi* destination = FNetBaseDest->GetNetXiParNom(nom);
      if (source == nullptr || source->GetXi() == nullptr || destination == nullptr) continue;
      TXiClientServeur_* supprimes = listes->GetArticles(source->GetXi());
      if (supprimes == nullptr) continue;
      TImportTessarinTable* importateur = GetImportateur(destination);
      TDynArray<uint32_t> numeros;
      supprimes->GetNumerosArticles(numeros);
      void* record = supprimes->AllouerBufferTmp(true);
      try {
        for (const uint32_t numero : numeros) {
          IPtr<IResultat> resultat;
          // A kept row that a cascade of the school base took already is
          // gone from the list (SurSuppressionArticle).
          if (supprimes->CopierArticle(numero, record) && importateur != nullptr)
            importateur->SupprimerArticleImportTessarin(source, record, resultat);
          AjouterResultatImport(resultat, AResultat, Format(LoadResString(rsImportErreurSupprimerArticlesTable), {nom}));
          if (supprimes->ArticleExiste(numero)) supprimes->Supprimer(numero);
        }
      } catch (...) {
        supprimes->LibererBufferTmp(record, true);
        throw;
      }
      supprimes->LibererBufferTmp(record, true);
    }
  });
  AjouterResultatImport(echec, AResultat, LoadResString(rsImportExceptionSupprimerArticles));
  if (abonne) publisher->Desabonner(nullptr, cNotifGenerique, 0, surveiller);
}

void TImportTessarin::SurSuppressionArticle(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
  int32_t article = 0;
  Chaine nomTable;
  if (TPublisherStd::NetXiOpEtArticle(ASuffixe, article, nomTable) != cNotifAvantSuppression || article <= 0) return;
  if (FBaseXiTessarin == nullptr || FBaseXiTessarin->ParametresTessarin() == nullptr) return;
  // The watcher only spares the lists a second attempt: it never makes
  // the school base's deletion fail.
  try {
    for (int32_t rang = 0; rang < FBaseXiDest->NbTables(); ++rang) {
      TXiClientServeur_* table = FBaseXiDest->GetTableParRang(rang);
      if (table->ClassName() != nomTable) continue;
      const uint32_t ident = table->GetIdentDeNumero(static_cast<uint32_t>(article));
      if (ident != 0)
        FBaseXiTessarin->ParametresTessarin()->GetArticlesSupprimes()->EnleverArticleSupprime(
            TArticlesSupprimes::NomDonnee(table), ident);
      return;
    }
  } catch (const Exception&) {
    // Not in the grade book's list: nothing to spare.
  }
}

// ---- Import

void TImportTessarin::ImporterBase(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  for (int32_t i = 0; i < FNetBaseSrc->NbNetXi(); ++i) {
    const Chaine nom = FNetBaseSrc->GetNetXi(i)->GetNom();
    const IPtr<IResultat> echec = Garder([&] {
      TNetXi* source = FNetBaseSrc->GetNetXiParNom(nom);
      TNetXi* destination = FNetBaseDest->GetNetXiParNom(nom);
      if (destination == nullptr) return;
      IPtr<IResultat> resultat;
      ImporterDonneesTable(source, destination, resultat);
      AjouterResultatImport(resultat, AResultat, Format(LoadResString(rsImportErreurSurTable), {nom}));
    });
    AjouterAuResultatFormate(echec, AResultat, Format(LoadResString(rsImportExceptionImporterBaseTable), {nom}));
  }
}

void TImportTessarin::ImporterDonneesTable(TNetXi* ANetXiSrc, TNetXi* ANetXiDest, IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TImportTessarinTable* importateur = GetImportateur(ANetXiDest);
  if (importateur == nullptr || ANetXiSrc == nullptr || ANetXiSrc->GetXi() == nullptr) return;
  TXiClientServeur_* source = ANetXiSrc->GetXi();
  TDynArray<uint32_t> numeros;
  source->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    const IPtr<IResultat> echec = Garder([&] {
      const void* record = source->ArticleExiste(numero) ? source->RecordDeNumero(numero) : nullptr;
      IPtr<IResultat> resultat;
      importateur->ImportDepuisTessarin(ANetXiSrc, numero, resultat, *FTranslateur, record);
      AjouterResultatImport(resultat, AResultat, Format(LoadResString(rsImportErreurSurArticle), {numero}));
    });
    AjouterAuResultatFormate(echec, AResultat,
                             Format(LoadResString(rsImportExceptionImporterDonneesTable), {ANetXiSrc->GetNom()}));
  }
}

// ---- Results and counts

void TImportTessarin::AjouterResultatImport(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AResultat,
                                            const Chaine& AMessage) {
  if (!ASousResultat) return;
  const IPtr<IResultat> enveloppe = ASousResultat->EstErreur()
                                        ? IPtr<IResultat>(new TErreur(AMessage))
                                        : IPtr<IResultat>(new TVlmResultatImportTessarin(AMessage));
  enveloppe->AjouterResultat(ASousResultat);
  if (!AResultat)
    AResultat = enveloppe;
  else if (enveloppe->EstErreur() && !AResultat->EstErreur())
    PlacerErreurAuSommet(enveloppe, AResultat);
  else
    AResultat->AjouterResultat(enveloppe);
}

void TImportTessarin::InitialiserInfosFusion() {
  FInfosFusionClient->Vider();
  FArticlesCrees.clear();
  FArticlesModifies.clear();
  FSuppressionsEnCours.clear();
  for (int32_t rang = 0; rang < FBaseXiTessarin->NbTables(); ++rang) {
    TXiClientServeur_* table = FBaseXiTessarin->GetTableParRang(rang);
    const uint32_t nombre = table->NbArticles();
    if (nombre == 0) continue;
    TypeInfosFusionClient infos;
    infos.NombreDansBaseTessarin = static_cast<int32_t>(nombre);
    FInfosFusionClient->SetInfos(table->ClassName(), infos);
  }
}

void TImportTessarin::CompterOperation(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
  if (FNetBaseDest == nullptr || !FNetBaseDest->EstOperationEnCours(cOperationImportTessarin)) return;
  int32_t article = 0;
  Chaine nomTable;
  const TypeOperation operation = TPublisherStd::NetXiOpEtArticle(ASuffixe, article, nomTable);
  if (nomTable.empty()) return;
  TypeInfosFusionClient infos;
  FInfosFusionClient->GetInfos(nomTable, infos);
  const std::pair<Chaine, int32_t> cle(nomTable, article);
  switch (operation) {
    case cNotifApresCreation:
      ++infos.NombreArticlesCrees;
      FArticlesCrees.insert(cle);
      break;
    case cNotifApresModification:
      if (!FArticlesCrees.contains(cle) && FArticlesModifies.insert(cle).second) ++infos.NombreArticlesModifies;
      break;
    case cNotifAvantSuppression:
      // The notice after a deletion names no article: this one does.
      FSuppressionsEnCours.push_back(cle);
      break;
    case cNotifApresSuppression: {
      std::pair<Chaine, int32_t> supprime(nomTable, 0);
      for (auto i = FSuppressionsEnCours.rbegin(); i != FSuppressionsEnCours.rend(); ++i)
        if (i->first == nomTable) {
          supprime = *i;
          FSuppressionsEnCours.erase(std::next(i).base());
          break;
        }
      // An article the merge made and then took back was never in the
      // school: it is neither created nor deleted; a deleted one is no
      // modified one.
      if (FArticlesCrees.erase(supprime) != 0) {
        --infos.NombreArticlesCrees;
      } else {
        if (FArticlesModifies.erase(supprime) != 0) --infos.NombreArticlesModifies;
        ++infos.NombreArticlesSupprimes;
      }
      break;
    }
    default:
      break;
  }
  FInfosFusionClient->SetInfos(nomTable, infos);
}
