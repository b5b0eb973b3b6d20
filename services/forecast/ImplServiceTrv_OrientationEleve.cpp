#include "services/forecast/ImplServiceTrv_OrientationEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceOrientationEleve, IServiceOrientationEleve, DescriptionServiceOrientationEleve,
                         cMasqueClientsTrvEtVlm)

TXiOrientationEleve& TServiceOrientationEleve::Xi() const { return *BaseTrv().XiOrientationEleve(); }

void TServiceOrientationEleve::CreerSurModele(TypeOrientationEleve& AOrientationEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AOrientationEleve);
}

void TServiceOrientationEleve::Creer(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation, uint32_t AOrdre,
                                     TypeOrigineSaisieOrientation AOrigineSaisie, uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeOrientationEleve& ALigne) {
    ALigne.NumeroEleve = ANumeroEleve;
    ALigne.GenreOrientation = AGenreOrientation;
    ALigne.Ordre = AOrdre;
    ALigne.OrigineSaisie = AOrigineSaisie;
  });
}

void TServiceOrientationEleve::Modifier(uint32_t ANumeroOrientationEleve, TypeOrientationEleve& AOrientationEleve) {
  // A copy is written: the caller keeps its record as it gave it.
  TypeOrientationEleve ligne = AOrientationEleve;
  RemplacementSurModele(Xi(), ANumeroOrientationEleve, ligne);
}

void TServiceOrientationEleve::ReporterOrientationsDEleve(uint32_t ANumeroEleve, TypeGenreOrientation AType1,
                                                          TypeGenreOrientation AType2) {
  TXiOrientationEleve& table = Xi();
  // The sources are taken before anything is created: with one stage for
  // both, the rows made on the way are not copied again.
  const TDynArray<uint32_t> sources = TableauNumerosDeCle(table.FIndexEleveGenreOrdre, {ANumeroEleve, AType1});
  uint32_t rang = 0;
  for (const uint32_t numeroSource : sources) {
    ++rang;
    TypeOrientationEleve source;
    table.LireArticle(numeroSource, source);
    uint32_t cible = table.NumeroOrientationEleve(ANumeroEleve, AType2, rang);
    if (cible == 0) {
      TypeOrientationEleve nouvelle;
      table.InitialiserArticle(nouvelle);
      nouvelle.NumeroEleve = ANumeroEleve;
      nouvelle.GenreOrientation = AType2;
      nouvelle.Ordre = rang;
      CreerSurModele(nouvelle, cible);
    }
    TypeOrientationEleve ligne;
    table.LireArticle(cible, ligne);
    ligne.NumeroOrientation = source.NumeroOrientation;
    ligne.NumeroSpecialite = source.NumeroSpecialite;
    ligne.NumeroEtablissement = source.NumeroEtablissement;
    ligne.NumeroOption = source.NumeroOption;
    ligne.Commentaire = source.Commentaire;
    ligne.NumeroZone = source.NumeroZone;
    ligne.AvisConseil = source.AvisConseil;
    ligne.OrigineSaisie = source.OrigineSaisie;
    ligne.AvisDetaille = source.AvisDetaille;
    Modifier(cible, ligne);
  }
}

IPtr<IResultat> TServiceOrientationEleve::ReporterOrientationTableauElevesDeType1VersType2(
    TOpenArray<uint32_t> ATableauEleves, TypeGenreOrientation AType1, TypeGenreOrientation AType2,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves,
                          AOption,
                          [&](uint32_t ANumeroEleve) { ReporterOrientationsDEleve(ANumeroEleve, AType1, AType2); });
}

void TServiceOrientationEleve::Supprimer(uint32_t ANumeroOrientationEleve) {
  Suppression(Xi(), ANumeroOrientationEleve, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_OrientationEleve_Operations.inc"
