#include "tables/teaching/tests/HistoriqueEssai.h"

#include "tables/reference/tests/LignesEssai.h"

THistoriqueEssai::THistoriqueEssai()
    : MetaMatieres(new TXiMetaMatiere(nullptr)),
      Etablissements(new TXiEtablissement(nullptr, nullptr, nullptr)),
      ProfesseursHistoriques(new TXiProfesseurHistorique(nullptr)),
      ElevesHistoriques(new TXiEleveHistorique()),
      ClassesHistoriques(new TXiClasseHistorique(Niveaux.get())),
      AnneesPrecedentes(new TXiAnneePrecedente()),
      Historiques(new TXiHistorique(Classes.get(), ClassesHistoriques.get(), Eleves.get(), ElevesHistoriques.get(),
                                    Etablissements.get(), Matieres.get(), MetaMatieres.get(), Niveaux.get(),
                                    Professeurs.get(), ProfesseursHistoriques.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreEleveHistorique, EH_Eleve, Eleves.get());
  Assoc.Declarer(&TypeInfo_TypeGenreEleveHistorique, EH_EleveHistorique, ElevesHistoriques.get());
  Assoc.Declarer(&TypeInfo_TypeGenreClasseHistorique, CH_Classe, Classes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreClasseHistorique, CH_ClasseHistorique, ClassesHistoriques.get());
  Assoc.Declarer(&TypeInfo_TypeGenreProfesseurHistorique, PH_Professeur, Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreProfesseurHistorique, PH_ProfesseurHistorique, ProfesseursHistoriques.get());
  BrancherTables(Assoc,
                 {ElevesHistoriques.get(), ClassesHistoriques.get(), AnneesPrecedentes.get(), Historiques.get()});
  Niveau = CreerNiveau(u"2NDE", TypeOrigineCreationNiveau::OCN_Utilisateur);
}

THistoriqueEssai::~THistoriqueEssai() = default;

uint32_t THistoriqueEssai::CreerMetaMatiere(const char16_t* ALibelle) {
  return CreerArticleAvec(*MetaMatieres, &TypeMetaMatiere::Libelle, ALibelle);
}

uint32_t THistoriqueEssai::CreerEtablissement(const char16_t* ANom) {
  return CreerArticleAvec(*Etablissements, &TypeEtablissement::Nom, ANom);
}

uint32_t THistoriqueEssai::CreerProfesseurHistorique(const char16_t* ANom) {
  return CreerArticleAvec(*ProfesseursHistoriques, &TypeProfesseurHistorique::Nom, ANom);
}

uint32_t THistoriqueEssai::CreerEleveHistorique(const char16_t* ANom, const char16_t* APrenom,
                                                TDateTime ADateDeNaissance, const char16_t* ANumeroNational) {
  TypeEleveHistorique eleve;
  ElevesHistoriques->InitialiserArticle(eleve);
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  eleve.DateDeNaissance = ADateDeNaissance;
  eleve.NumeroNational = ANumeroNational;
  return ElevesHistoriques->Creer(eleve);
}

uint32_t THistoriqueEssai::CreerClasseHistorique(const char16_t* ANom, uint32_t ANiveau) {
  TypeClasseHistorique classe;
  ClassesHistoriques->InitialiserArticle(classe);
  classe.Nom = ANom;
  classe.NumeroNiveau = ANiveau;
  return ClassesHistoriques->Creer(classe);
}

uint32_t THistoriqueEssai::CreerAnneePrecedente(const char16_t* ALibelle, TDateTime APremiereDate,
                                                TDateTime ADerniereDate) {
  TypeAnneePrecedente annee;
  AnneesPrecedentes->InitialiserArticle(annee);
  annee.Libelle = ALibelle;
  annee.PremiereDate = APremiereDate;
  annee.DerniereDate = ADerniereDate;
  return AnneesPrecedentes->Creer(annee);
}

uint32_t THistoriqueEssai::CreerHistorique(uint32_t AAnnee, uint32_t AEleve,
                                           const std::function<void(TypeHistorique&)>& AModifier) {
  TypeHistorique historique;
  Historiques->InitialiserArticle(historique);
  historique.Annee = AAnnee;
  historique.NumeroEleve = AEleve;
  if (AModifier) AModifier(historique);
  return Historiques->Creer(historique);
}

uint32_t THistoriqueEssai::CreerHistoriquePere(uint32_t AAnnee, uint32_t AEleve,
                                               const std::function<void(TypeHistorique&)>& AModifier) {
  const uint32_t numero = CreerHistorique(AAnnee, AEleve, [&](TypeHistorique& AH) {
    AH.EstPere = true;
    if (AModifier) AModifier(AH);
  });
  TypeHistorique historique;
  Historiques->LireArticle(numero, historique);
  historique.IdentHistoriquePere = historique.Ident;
  Historiques->Modifier(numero, historique);
  return numero;
}

uint32_t THistoriqueEssai::CreerHistoriqueDetail(uint32_t APere,
                                                 const std::function<void(TypeHistorique&)>& AModifier) {
  TypeHistorique pere;
  Historiques->LireArticle(APere, pere);
  return CreerHistorique(pere.Annee, pere.NumeroEleve, [&](TypeHistorique& AH) {
    AH = pere;
    AH.Ident = 0;
    AH.EstPere = false;
    AH.IdentHistoriquePere = pere.Ident;
    if (AModifier) AModifier(AH);
  });
}
