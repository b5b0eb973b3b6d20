#include "verification/import/OutilsImport.h"

#include <cstdint>

#include "base/BaseXiTrv.h"
#include "datacore/IndexXi.h"
#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/common/UtilitaireFormatage.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurCle.h"

namespace OutilsImport {

bool EstErreur(const IPtr<IResultat>& AResultat) { return AResultat && AResultat->EstErreur(); }

void Executer(TypeExceptions AExceptions, IPtr<IResultat>& AResultat, const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EResultat& exception) {
    if (AExceptions == TypeExceptions::Remontees) throw;
    AResultat = IPtr<IResultat>(new TErreur(exception.Message()));
  } catch (const Exception& exception) {
    AResultat = IPtr<IResultat>(new TErreur(exception.Message()));
  }
}

IPtr<IResultat> ResultatDe(const EResultat& AException) {
  IPtr<IResultat> resultat = const_cast<EResultat&>(AException).GetResultat();
  if (!resultat) resultat = IPtr<IResultat>(new TErreur(AException.Message()));
  return resultat;
}

bool ArticleInchange(TXiClientServeur_& ATable, uint32_t ANumero, const void* ARecord) {
  if (ARecord == nullptr || !ATable.ArticleExiste(ANumero)) return false;
  const auto* actuel = static_cast<const uint8_t*>(ATable.RecordDeNumero(ANumero));
  const auto* nouveau = static_cast<const uint8_t*>(ARecord);
  for (const TInfoChamp* champ : ATable.GetInfosChamps()->GetListeChamps()) {
    const bool egal = champ->Comparateur() != nullptr
                          ? champ->Comparateur()(actuel + champ->Offset(), nouveau + champ->Offset()) == 0
                          : champ->StrContenuChamp(actuel) == champ->StrContenuChamp(nouveau);
    if (!egal) return false;
  }
  return true;
}

uint32_t Traduit(const TTranslateurCle& ATranslateur, const Chaine& ANomClasse, uint32_t ANumero) {
  uint32_t traduit = 0;
  return ANumero != 0 && ATranslateur.TrouverCorrespondance(ANomClasse, ANumero, traduit) ? traduit : 0;
}

void VerifierTableSource(const TImportTessarinTable& AImportateur, TNetXi* ANetXiSource) {
  const TXiClientServeur_* source = ANetXiSource != nullptr ? ANetXiSource->GetXi() : nullptr;
  if (source == nullptr ||
      source->DescriptionArticle().TypeInfo != AImportateur.TableDest()->DescriptionArticle().TypeInfo)
    throw Exception(Format(LoadResString(rsImportTableSourceIncompatible),
                           {AImportateur.ClassName(), ANetXiSource != nullptr ? ANetXiSource->GetNom() : Chaine(),
                            AImportateur.NomClasseTableDest()}));
}

bool EstTexte(const TInfoChamp* AChamp) { return AChamp->TypeKind() == tkUString || AChamp->TypeKind() == tkWString; }

Chaine& Texte(void* ARecord, const TInfoChamp* AChamp) {
  return *reinterpret_cast<Chaine*>(static_cast<uint8_t*>(ARecord) + AChamp->Offset());
}
const Chaine& Texte(const void* ARecord, const TInfoChamp* AChamp) {
  return *reinterpret_cast<const Chaine*>(static_cast<const uint8_t*>(ARecord) + AChamp->Offset());
}

bool ValeursEgales(const TInfoChamp* AChamp, const void* ARecord1, const void* ARecord2) {
  if (EstTexte(AChamp))
    return !UtilitaireFormatage::DiffereSansCasseNiAccents(Texte(ARecord1, AChamp), Texte(ARecord2, AChamp));
  return AChamp->Comparateur()(static_cast<const uint8_t*>(ARecord1) + AChamp->Offset(),
                               static_cast<const uint8_t*>(ARecord2) + AChamp->Offset()) == 0;
}

TRecordTemporaire::TRecordTemporaire(TXi& AXi, const void* AModele) : FXi(AXi), FRecord(AXi.AllouerBufferTmp(true)) {
  if (AModele != nullptr) AXi.DescriptionArticle().Copier(AModele, FRecord);
}

TRecordTemporaire::~TRecordTemporaire() { FXi.LibererBufferTmp(FRecord, true); }

uint32_t IdentReferenceConservee(TBaseXiTrv& ACarnet, TXiClientServeur_* ATable, uint32_t AIdentGarde,
                                 const Chaine& AChamp) {
  TParametresTessarin* parametres = ACarnet.ParametresTessarin();
  const TArticlesSupprimes* listes = parametres != nullptr ? parametres->GetArticlesSupprimes() : nullptr;
  TXiClientServeur_* copies = listes != nullptr ? listes->GetArticles(ATable) : nullptr;
  const uint32_t copie = copies != nullptr && AIdentGarde != 0 ? copies->GetNumeroDIdent(AIdentGarde) : 0;
  return copie != 0 ? listes->IdentReference(ATable, copie, AChamp) : 0;
}

bool LireVivantOuConserve(TBaseXiTrv& ACarnet, TXiClientServeur_& ATable, uint32_t AIdent, void* ARecord,
                          bool& AConserve) {
  AConserve = false;
  if (AIdent == 0) return false;
  if (const uint32_t vivant = ATable.GetNumeroDIdent(AIdent)) return ATable.CopierArticle(vivant, ARecord);
  TParametresTessarin* parametres = ACarnet.ParametresTessarin();
  TXiClientServeur_* copies =
      parametres != nullptr ? parametres->GetArticlesSupprimes()->GetArticles(&ATable) : nullptr;
  const uint32_t copie = copies != nullptr ? copies->GetNumeroDIdent(AIdent) : 0;
  AConserve = copie != 0 && copies->CopierArticle(copie, ARecord);
  return AConserve;
}

uint32_t ParLaCle(TXiClientServeur_& ATable, TIndexComparaison_& AIndex,
                  const std::vector<TInfoChamp*>& AChampsCompares, const void* ACle) {
  const TTableauInfosChamps& champsIndex = AIndex.ChampsCompares();
  TRecordTemporaire cle(ATable, ACle);
  int32_t premierTexte = -1;
  for (size_t i = 0; i < champsIndex.size(); ++i)
    if (EstTexte(champsIndex[i])) {
      Chaine& texte = Texte(cle.Record(), champsIndex[i]);
      texte = TexteCleSansAccents(Trim(texte));
      if (premierTexte < 0) premierTexte = static_cast<int32_t>(i);
    }
  const int32_t nbChamps = static_cast<int32_t>(champsIndex.size());
  const int32_t nbExacts = premierTexte < 0 ? nbChamps : premierTexte;
  const int32_t nbPlaces = premierTexte < 0 ? nbChamps : premierTexte + 1;
  bool trouve = false;
  const int32_t nbArticles = AIndex.NbArticles();
  for (int32_t rang = AIndex.TrouverRang(cle.Record(), nbPlaces, trouve); rang <= nbArticles; ++rang) {
    const uint32_t numero = AIndex.NumeroDeRang(rang);
    if (numero == 0) return 0;
    const void* candidat = ATable.RecordDeNumero(numero);
    if (nbExacts > 0 && AIndex.Comparer(candidat, cle.Record(), nbExacts) != 0) return 0;
    if (premierTexte >= 0) {
      const TInfoChamp* champ = champsIndex[static_cast<size_t>(premierTexte)];
      if (AnsiCompareText(TexteCleSansAccents(Trim(Texte(candidat, champ))), Texte(cle.Record(), champ)) > 0) return 0;
    }
    bool egaux = true;
    for (const TInfoChamp* champ : AChampsCompares) egaux = egaux && ValeursEgales(champ, candidat, ACle);
    if (egaux) return numero;
  }
  return 0;
}

}  // namespace OutilsImport
