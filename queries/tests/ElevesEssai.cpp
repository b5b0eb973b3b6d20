#include "queries/tests/ElevesEssai.h"

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"

TElevesEssai::TElevesEssai() {
  TBaseXiTrvEssai& b = *Base;
  PartiesDeClasse = std::make_unique<TRequetesPartiesDeClasse>(b.XiRelationGroupeComposante(),
                                                               b.XiRelationCoursRessource(), b.XiCours(),
                                                               b.XiPartieDeClasse(), CoursDeRessource.get());
  Eleves = std::make_unique<TRequetesEleveVlm>(b.XiRelationRessourceEleve(), b.XiRelationGroupeComposante(),
                                               b.XiClasse(), b.XiEleve(), b.XiPartieDeClasse(), b.XiGroupe(),
                                               b.XiEtablissementBase(), b.XiRelationPersonnelRessource(),
                                               b.ParametresAnnee(), PartiesDeClasse.get());
  Groupes = std::make_unique<TRequetesGroupeVlm>(b.XiClasse(), b.XiGroupe(), b.XiNiveau(), b.XiPartieDeClasse(),
                                                 b.XiRelationGroupeComposante(), b.XiRelationPersonnelRessource(),
                                                 b.ParametresAnnee(), Eleves.get());
}

// The queries go before those they refer to.
TElevesEssai::~TElevesEssai() {
  Groupes.reset();
  Eleves.reset();
  PartiesDeClasse.reset();
}

uint32_t TElevesEssai::Eleve(const char16_t* ANom) {
  TypeEleve eleve{};
  eleve.Nom = ANom;
  return CreerLigne(*Base->XiEleve(), eleve);
}

uint32_t TElevesEssai::Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                TDateTime AFin) {
  TypeRelationRessourceEleve relation{};
  relation.NumeroEleve = AEleve;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DateDebut = ADebut;
  relation.DateFin = AFin;
  return CreerLigne(*Base->XiRelationRessourceEleve(), relation);
}

uint32_t TElevesEssai::ClasseNotee(const char16_t* ANom, TypeGenreNotation AGenre, uint32_t ANiveau) {
  TypeClasse classe{};
  classe.Nom = ANom;
  classe.GenreNotation = AGenre;
  classe.NumeroNiveau = ANiveau;
  return CreerLigne(*Base->XiClasse(), classe);
}

uint32_t TElevesEssai::Partition(uint32_t AClasse, bool AGaev, TypeGenreGenerationAutomatiquePartie AGeneration) {
  TypePartition partition{};
  // Partition names are unique within a class.
  partition.Nom = u"Partition " + Chaine(1, static_cast<char16_t>(u'A' + Base->XiPartition()->NbArticles()));
  partition.NumeroClasse = AClasse;
  partition.Gaev = AGaev;
  partition.GenerationAutomatique = AGeneration;
  return CreerLigne(*Base->XiPartition(), partition);
}

uint32_t TElevesEssai::PartieDe(uint32_t APartition, const char16_t* ANom,
                                TypeGenreGenerationAutomatiquePartie AGeneration) {
  TypePartieDeClasse partie{};
  partie.Nom = ANom;
  partie.NumeroPartition = APartition;
  partie.NumeroClasse = Base->XiPartition()->GetNumeroClasse(APartition);
  partie.GenerationAutomatique = AGeneration;
  return CreerLigne(*Base->XiPartieDeClasse(), partie);
}

TDateTime TElevesEssai::Debut() const { return Base->ParametresAnnee()->GetPremiereDate(); }

TDateTime TElevesEssai::Fin() const { return Base->ParametresAnnee()->GetDerniereDate(); }
