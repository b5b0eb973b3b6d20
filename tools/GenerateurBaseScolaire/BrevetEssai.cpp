#include "tools/GenerateurBaseScolaire/BrevetEssai.h"

#include <cstdint>

#include "base/BaseXiVlm.h"
#include "platform/Exceptions.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"

namespace GenerateurBaseScolaire {

namespace {

// The first row of a table that the test accepts, 0 when none.
template <class TTable, class TRecord, class TTest>
uint32_t Chercher(TTable& ATable, TRecord& ARecord, const TTest& ATest) {
  for (uint32_t n = 1; n <= ATable.PlusGrandNumero(); ++n)
    if (ATable.TryLireArticle(n, ARecord) && ATest(ARecord)) return n;
  return 0;
}

}  // namespace

void AjouterBrevetEssai(TBaseXiVlm& ABase) {
  TypeExamenScolaire examen;
  const uint32_t numeroExamen =
      Chercher(*ABase.XiExamenScolaire(), examen, [](const TypeExamenScolaire& A) { return A.Abreviation == u"G-ESSAI"; });
  TypeEleve eleve;
  const uint32_t numeroEleve = numeroExamen == 0 ? 0 : Chercher(*ABase.XiEleve(), eleve, [&](const TypeEleve& A) {
    return A.NumeroExamenScolaire == numeroExamen;
  });
  TypeNiveau niveau;
  const uint32_t troisieme = Chercher(*ABase.XiNiveau(), niveau, [](const TypeNiveau& A) {
    return A.OrigineCreation == TypeOrigineCreationNiveau::OCN_Pre_3EME;
  });
  if (numeroEleve == 0 || troisieme == 0) throw Exception(u"La base n'a pas d'élève du brevet d'essai");

  auto metaMatiere = [&](const char16_t* ALibelle) {
    TypeMetaMatiere meta;
    return Chercher(*ABase.XiMetaMatiere(), meta, [&](const TypeMetaMatiere& A) { return A.Libelle == ALibelle; });
  };
  struct TAppreciation {
    uint32_t MetaMatiere;
    const char16_t* Libelle;
  };
  const TAppreciation appreciations[] = {
      {0, u"Année sérieuse : le brevet est à sa portée."},
      {metaMatiere(u"FRANCAIS"), u"Expression écrite solide."},
      {metaMatiere(u"LATIN"), u"Traductions précises."},
  };
  for (const TAppreciation& a : appreciations) {
    TypeAppreciationAnnuelle ligne;
    ABase.XiAppreciationAnnuelle()->InitialiserArticle(ligne);
    ligne.NumeroEleve = numeroEleve;
    ligne.NumeroNiveau = troisieme;
    ligne.NumeroMetaMatiere = a.MetaMatiere;
    ligne.Libelle = a.Libelle;
    ABase.XiAppreciationAnnuelle()->Creer(ligne);
  }

  const uint32_t palier = ABase.XiPalier()->NumeroPalierP3();
  if (palier == 0) return;
  TypeAvisChefDEtablissement avis;
  uint32_t favorable = Chercher(*ABase.XiAvisChefDEtablissement(), avis, [](const TypeAvisChefDEtablissement& A) {
    return A.OrigineCreation == OCACDE_Favorable;
  });
  if (favorable == 0) {
    ABase.XiAvisChefDEtablissement()->InitialiserArticle(avis);
    avis.OrigineCreation = OCACDE_Favorable;
    avis.Libelle = u"Favorable";
    avis.Ordre = 2;
    avis.Actif = true;
    favorable = ABase.XiAvisChefDEtablissement()->Creer(avis);
  }
  TXiInfosBrevetEleve& fiches = *ABase.XiInfosBrevetEleve();
  const uint32_t existante = fiches.NumeroInfosBrevet(numeroEleve, palier);
  TypeInfosBrevetEleve infos;
  if (existante != 0) {
    fiches.LireArticle(existante, infos);
    infos.NumeroAvisChefDEtablissement = favorable;
    fiches.Modifier(existante, infos);
    return;
  }
  fiches.InitialiserArticle(infos);
  infos.NumeroEleve = numeroEleve;
  infos.NumeroPalier = palier;
  infos.NumeroAvisChefDEtablissement = favorable;
  fiches.Creer(infos);
}

}  // namespace GenerateurBaseScolaire
