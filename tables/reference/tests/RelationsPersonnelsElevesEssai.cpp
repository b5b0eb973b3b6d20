#include "tables/reference/tests/RelationsPersonnelsElevesEssai.h"

#include "platform/DateHeure.h"
#include "tables/reference/tests/LignesEssai.h"

TRelationsPersonnelsElevesEssai::TRelationsPersonnelsElevesEssai()
    : Professeurs(new TXiQualiteEssai()),
      Salles(new TXiQualiteEssai()),
      RelationsPersonnel(new TXiRelationPersonnelRessource(Groupes.Classes.get(), Groupes.Groupes.get(),
                                                           Groupes.Parties.get(), Personnels.B.Personnels)),
      RelationsEleves(new TXiRelationRessourceEleve(Groupes.Classes.get(), Eleves.X->Eleves, Groupes.Groupes.get(),
                                                    Groupes.Parties.get())) {
  const struct {
    TypeGenreRessource genre;
    TXiClientServeur_* table;
  } genres[] = {
      {TypeGenreRessource::Professeur, Professeurs.get()},
      {TypeGenreRessource::Groupe, Groupes.Groupes.get()},
      {TypeGenreRessource::Classe, Groupes.Classes.get()},
      {TypeGenreRessource::PartieDivision, Groupes.Parties.get()},
      {TypeGenreRessource::Salle, Salles.get()},
  };
  for (const auto& g : genres) Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(g.genre), g.table);
  BrancherTables(Assoc, {RelationsPersonnel.get(), RelationsEleves.get()});
  Eleves.CreerArticlesReserves();
}

TRelationsPersonnelsElevesEssai::~TRelationsPersonnelsElevesEssai() {
  RelationsEleves.reset();
  RelationsPersonnel.reset();
}

uint32_t TRelationsPersonnelsElevesEssai::CreerPersonnel(const char16_t* ANom) {
  return Personnels.CreerPersonnel(ANom, u"");
}

uint32_t TRelationsPersonnelsElevesEssai::CreerEleve(const char16_t* ANom) {
  return Eleves.CreerEleve(ANom, u"", EncodeDate(2010, 5, 4));
}

uint32_t TRelationsPersonnelsElevesEssai::CreerPartie(const char16_t* ANom, uint32_t AClasse) {
  const uint32_t partition = Groupes.CreerPartition(ANom, AClasse);
  return Groupes.CreerPartie(ANom, AClasse, partition);
}

uint32_t TRelationsPersonnelsElevesEssai::CreerQualite(TXiQualiteEssai& ATable, const char16_t* ANom) {
  return CreerArticleAvec(ATable, &TypeQualiteEssai::Libelle, ANom);
}

uint32_t TRelationsPersonnelsElevesEssai::CreerProfesseur(const char16_t* ANom) {
  return CreerQualite(*Professeurs, ANom);
}

uint32_t TRelationsPersonnelsElevesEssai::CreerSalle(const char16_t* ANom) { return CreerQualite(*Salles, ANom); }

uint32_t TRelationsPersonnelsElevesEssai::CreerRelationPersonnel(uint32_t APersonnel, TypeGenreRessource AGenre,
                                                                 uint32_t ARessource) {
  TypeRelationPersonnelRessource relation;
  RelationsPersonnel->InitialiserArticle(relation);
  relation.NumeroPersonnel = APersonnel;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  return RelationsPersonnel->Creer(relation);
}

uint32_t TRelationsPersonnelsElevesEssai::CreerRelationEleve(TypeGenreRessource AGenre, uint32_t ARessource,
                                                             uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve relation;
  RelationsEleves->InitialiserArticle(relation);
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.NumeroEleve = AEleve;
  relation.DateDebut = ADebut;
  relation.DateFin = AFin;
  return RelationsEleves->Creer(relation);
}
