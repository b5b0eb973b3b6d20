#include "tools/ServeurPrincipalSimule/CorrectionsSimulees.h"

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeurType.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"

namespace CorrectionsSimulees {

namespace {

// Creates ARecords[i] with AIdents[i], in order or from the last to the
// first; the table's last ident moved past them. The numbers, by rank.
template <class T>
std::vector<uint32_t> CreerDIdents(TXiClientServeur<T>& ATable, std::vector<T> ARecords,
                                   const std::vector<uint32_t>& AIdents, bool AOrdreInverse) {
  std::vector<uint32_t> numeros(ARecords.size());
  for (size_t rang = 0; rang < ARecords.size(); ++rang) {
    const size_t i = AOrdreInverse ? ARecords.size() - 1 - rang : rang;
    ARecords[i].Ident = AIdents[i];
    numeros[i] = ATable.CreerArticle(ARecords[i]);
    if (ATable.DernierIdent() < AIdents[i]) ATable.SetDernierIdent(AIdents[i]);
  }
  return numeros;
}

TypeAuthentifiant Authentifiant(TypeGenreAuthentifiant AGenre, const char16_t* ALogin, const char16_t* AMotDePasse) {
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  authentifiant.Login.SetLogin(ALogin);
  authentifiant.MotDePasse.SetMotDePasse(AMotDePasse);
  return authentifiant;
}

}  // namespace

void CreerLignes(TBaseXi& ABase, bool AOrdreInverse) {
  auto& base = static_cast<TBaseXiTrv&>(ABase);
  const std::vector<uint32_t> idents{9001, 9002, 9003};
  const std::vector<uint32_t> authentifiants =
      CreerDIdents(*base.XiAuthentifiant(),
                   {Authentifiant(GAut_Tarvik, u"ORPHELIN", u"orphelin"), Authentifiant(GAut_Tarvik, u"CARNET", u"carnet"),
                    Authentifiant(GAut_Tessarin, u"BIDON", u"ancien")},
                   idents, AOrdreInverse);
  TypeCoordonnees orpheline{};
  orpheline.Adresse1 = u"Orpheline";
  TypeCoordonnees utilisee{};
  utilisee.Adresse1 = u"Utilisée";
  const std::vector<uint32_t> coordonnees =
      CreerDIdents(*base.XiCoordonnees(), {orpheline, utilisee}, {9001, 9002}, AOrdreInverse);
  TypeProfesseur bidon{};
  bidon.Nom = u"Bidon";
  bidon.NumeroAuthentifiantTessarin = authentifiants[2];
  TypeProfesseur carnet{};
  carnet.Nom = u"Carnet";
  carnet.NumeroAuthentifiant = authentifiants[1];
  carnet.NumeroCoordonnees = coordonnees[1];
  CreerDIdents(*base.XiProfesseur(), {bidon, carnet}, {9001, 9002}, AOrdreInverse);
  TypeCahierDeTexte sansCours{};
  CreerDIdents(*base.XiCahierDeTexte(), {sansCours}, {9001}, AOrdreInverse);
  TypeRelationEtablissementLV1 sansLV1{};
  CreerDIdents(*base.XiRelationEtablissementLV1(), {sansLV1}, {9001}, AOrdreInverse);
  TypeNiveau troisieme{};
  troisieme.Libelle = u"3EME";
  CreerDIdents(*base.XiNiveau(), {troisieme}, {9001}, AOrdreInverse);
}

bool ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse, TBaseXi& ABase) {
  if (AArguments[0] != "corrections") return false;
  if (AArguments.size() != 2 || AArguments[1] != "preparer") {
    AReponse = "ERREUR corrections preparer";
    return true;
  }
  if (static_cast<TBaseXiTrv&>(ABase).XiAuthentifiant()->GetNumeroDIdent(9001) != 0) {
    AReponse = "ERREUR corrections : lignes déjà créées";
    return true;
  }
  CreerLignes(ABase, true);
  AReponse = "OK";
  return true;
}

}  // namespace CorrectionsSimulees
