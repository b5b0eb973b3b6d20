#include "domain/VlmStage.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/RessourcesVieScolaire.h"
#include "domain/VlmClasse.h"
#include "domain/VlmEleve.h"
#include "foundation/RessourcesFondation.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "queries/Requetes_Coordonnees.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_SessionDeStage.h"
#include "queries/Requetes_Stage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace {

TBaseXiTrv* BaseStages() { return BaseXiVlm::BaseXiCourante(); }

TXiStage* TableStages() { return BaseStages() != nullptr ? BaseStages()->XiStage() : nullptr; }

TDateTime PremiereDateAnnee() {
  return BaseStages() != nullptr && BaseStages()->ParametresAnnee() != nullptr
             ? BaseStages()->ParametresAnnee()->GetPremiereDate()
             : 0;
}

TypeStage LireStageOuLever(uint32_t ANumero) {
  TypeStage stage;
  TableStages()->LireArticle(ANumero, stage);
  return stage;
}

// AChaine of the internship; empty for an absent one.
template <class TChaineDe>
Chaine ChaineDeStage(uint32_t ANumero, TChaineDe AChaine) {
  TypeStage stage;
  return TableStages() != nullptr && TableStages()->TryLireArticle(ANumero, stage) ? AChaine(stage) : Chaine();
}

template <class T, class TTable>
TypeListeCardinal ListeDeStagesSelonIndex(TTable* ATable, TIndexXi* AIndex) {
  TypeListeCardinal liste;
  if (ATable == nullptr) return liste;
  TGardeCurseur garde(ATable);
  auto* curseur = ATable->GestionCourant();
  for (bool trouve = curseur->AccederAuPremier(AIndex); trouve; trouve = curseur->Avancer(AIndex))
    liste.Ajouter(curseur->NumeroArticleCourant());
  return liste;
}

enum class TypeAnneeIntervalle { Toutes, Courante, Precedentes };

bool Retenu(const TypeIntervalDatetime& AIntervalle, TypeAnneeIntervalle AAnnee) {
  switch (AAnnee) {
    case TypeAnneeIntervalle::Courante: return AIntervalle.DateDebut >= PremiereDateAnnee();
    case TypeAnneeIntervalle::Precedentes: return AIntervalle.DateDebut < PremiereDateAnnee();
    case TypeAnneeIntervalle::Toutes: break;
  }
  return true;
}

Chaine JoindreIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TypeAnneeIntervalle AAnnee, bool AAvecAnnee) {
  Chaine texte;
  for (const TypeIntervalDatetime& intervalle : AIntervalles) {
    if (!Retenu(intervalle, AAnnee)) continue;
    if (!texte.empty()) texte += u"; ";
    texte += TSessionDeStage::StrIntervalle(intervalle, AAvecAnnee);
  }
  return texte;
}

Chaine PeriodeDeStage(uint32_t ANumero, TypeAnneeIntervalle AAnnee, bool AAvecAnnee, bool AAfficherInterruption) {
  const TypeStage stage = LireStageOuLever(ANumero);
  TIntervalDatetimeDynArray intervalles;
  BaseStages()->RequetesStage()->PeriodeValiditeStage(ANumero, intervalles);
  Chaine texte = JoindreIntervalles(intervalles, AAnnee, AAvecAnnee);
  if (AAfficherInterruption && stage.Etat == ST_Interrompu)
    texte += u" (" + LoadResString(rsDomaineInterrompuLe) + u" " +
             TChaineStage::StrDateInterruption(ANumero, AAvecAnnee) + u")";
  return texte;
}

}  // namespace

// ------------------------------------------------------------ TTypeDeStage

int32_t TTypeDeStage::NombreTotalArticles() {
  return BaseStages() != nullptr ? static_cast<int32_t>(BaseStages()->XiTypeDeStage()->NbArticles()) : 0;
}

bool TTypeDeStage::ArticleReference(uint32_t ANumero) {
  if (BaseStages() == nullptr || !BaseStages()->XiTypeDeStage()->ArticleExiste(ANumero)) return false;
  return TSessionDeStage::TypeDeStageNumeroUtilise(ANumero) ||
         BaseStages()->XiOffreDeStage()->NumerosOffresDeTypeDeStage(ANumero).Length() > 0;
}

bool TTypeDeStage::SuppressionArticleImpossible(uint32_t ANumero) {
  return (BaseStages() != nullptr && !BaseStages()->XiTypeDeStage()->EstSupprimable(ANumero)) ||
         ArticleReference(ANumero);
}

TypeListeCardinal TTypeDeStage::GetListeArticleSelonLibelle() {
  TXiTypeDeStage* types = BaseStages() != nullptr ? BaseStages()->XiTypeDeStage() : nullptr;
  return ListeDeStagesSelonIndex<TypeTypeDeStage>(types, types != nullptr ? types->FIndexLibelle : nullptr);
}

Chaine TTypeDeStage::StrLibelle(uint32_t ANumero) {
  TypeTypeDeStage type;
  return ANumero != 0 && BaseStages() != nullptr && BaseStages()->XiTypeDeStage()->TryLireArticle(ANumero, type)
             ? type.Libelle
             : Chaine();
}

// ------------------------------------------------------------ TSessionDeStage

int32_t TSessionDeStage::NombreTotalArticles() {
  return BaseStages() != nullptr ? static_cast<int32_t>(BaseStages()->XiSessionDeStage()->NbArticles()) : 0;
}

TCardinalDynArray TSessionDeStage::GetTableauArticlesSelonLibelleASC() {
  TXiSessionDeStage* sessions = BaseStages() != nullptr ? BaseStages()->XiSessionDeStage() : nullptr;
  return ListeDeStagesSelonIndex<TypeSessionDeStage>(sessions, sessions != nullptr ? sessions->FIndexLibelle : nullptr)
      .VersTableau();
}

bool TSessionDeStage::TypeDeStageNumeroUtilise(uint32_t ANumeroTypeDeStage) {
  TXiSessionDeStage* sessions = BaseStages() != nullptr ? BaseStages()->XiSessionDeStage() : nullptr;
  if (sessions == nullptr) return false;
  TGardeCurseur garde(sessions);
  TGestionCourant<TypeSessionDeStage>* curseur = sessions->GestionCourant();
  curseur->Contenu = TypeSessionDeStage{};
  curseur->Contenu.NumeroTypeDeStage = ANumeroTypeDeStage;
  curseur->Chercher(sessions->FIndexTypeLibelle);
  TypeSessionDeStage session;
  return curseur->NumeroArticleCourant() != 0 && sessions->TryLireArticle(curseur->NumeroArticleCourant(), session) &&
         session.NumeroTypeDeStage == ANumeroTypeDeStage;
}

Chaine TSessionDeStage::StrLibelle(uint32_t ANumero) {
  TypeSessionDeStage session;
  BaseStages()->XiSessionDeStage()->LireArticle(ANumero, session);
  return session.Libelle;
}

Chaine TSessionDeStage::StrTypeDeStage(uint32_t ANumero) {
  TypeSessionDeStage session;
  BaseStages()->XiSessionDeStage()->LireArticle(ANumero, session);
  return TTypeDeStage::StrLibelle(session.NumeroTypeDeStage);
}

Chaine TSessionDeStage::StrIntervalle(const TypeIntervalDatetime& AIntervalle, bool AAvecAnnee) {
  const Chaine format = UtilitaireFormatage::TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
  return LoadResString(rsDomaineDu) + u" " + FormatDateTime(format, AIntervalle.DateDebut) + u" " +
         LoadResString(rsDomaineAu) + u" " + FormatDateTime(format, AIntervalle.DateFin);
}

Chaine TSessionDeStage::StrPeriode(uint32_t ANumero, bool AAvecAnnee) {
  TIntervalDatetimeDynArray intervalles;
  BaseStages()->RequetesSessionDeStage()->DatesDeSession(ANumero, intervalles);
  return JoindreIntervalles(intervalles, TypeAnneeIntervalle::Courante, AAvecAnnee);
}

Chaine TSessionDeStage::StrPeriodeAnneesPrecedents(uint32_t ANumero, bool AAvecAnnee) {
  TIntervalDatetimeDynArray intervalles;
  BaseStages()->RequetesSessionDeStage()->DatesDeSession(ANumero, intervalles);
  return JoindreIntervalles(intervalles, TypeAnneeIntervalle::Precedentes, AAvecAnnee);
}

// ------------------------------------------------------------ TSujetDeStage

int32_t TSujetDeStage::NombreTotalArticles() {
  return BaseStages() != nullptr ? static_cast<int32_t>(BaseStages()->XiSujetDeStage()->NbArticles()) : 0;
}

TypeListeCardinal TSujetDeStage::GetListeArticleSelonLibelle() {
  TXiSujetDeStage* sujets = BaseStages() != nullptr ? BaseStages()->XiSujetDeStage() : nullptr;
  return ListeDeStagesSelonIndex<TypeSujetDeStage>(sujets, sujets != nullptr ? sujets->FIndexLibelle : nullptr);
}

Chaine TSujetDeStage::StrLibelle(uint32_t ANumero) {
  TypeSujetDeStage sujet;
  return ANumero != 0 && BaseStages() != nullptr && BaseStages()->XiSujetDeStage()->TryLireArticle(ANumero, sujet)
             ? sujet.Libelle
             : Chaine();
}

bool TSujetDeStage::ArticleReference(uint32_t ANumero) {
  if (BaseStages() == nullptr || !BaseStages()->XiSujetDeStage()->ArticleExiste(ANumero)) return false;
  return BaseStages()->XiOffreDeStage()->NumerosOffresDeSujet(ANumero).Length() > 0 ||
         BaseStages()->XiStage()->NumerosStagesDeSujet(ANumero).Length() > 0;
}

bool TSujetDeStage::SuppressionArticleImpossible(uint32_t ANumero) {
  return EstUnArticleParDefaut(ANumero) || ArticleReference(ANumero);
}

// ------------------------------------------------------------ TStage

bool TStage::ExisteUneOffreDeStageAvecSessionDeStage(uint32_t ANumeroSessionDeStage) {
  if (TableStages() == nullptr) return false;
  for (const uint32_t numero : TableStages()->NumerosStagesDeSession(ANumeroSessionDeStage)) {
    TypeStage stage;
    if (TableStages()->TryLireArticle(numero, stage) && stage.NumeroOffreDeStage != 0) return true;
  }
  return false;
}

uint32_t TStage::GetNumeroTypeDeStageDArticle(const TypeStage& AArticle) {
  TypeSessionDeStage session;
  BaseStages()->XiSessionDeStage()->LireArticle(AArticle.NumeroSessionDeStage, session);
  return session.NumeroTypeDeStage;
}

uint32_t TStage::GetNumeroTypeDeStageDArticle(uint32_t ANumero) {
  TypeStage stage;
  if (TableStages() == nullptr || !TableStages()->TryLireArticle(ANumero, stage)) return 0;
  return GetNumeroTypeDeStageDArticle(stage);
}

bool TStage::LEleveAAuMoinsUnStageNonInterrompu(uint32_t ANumeroEleve) {
  if (TableStages() == nullptr) return false;
  for (const uint32_t numero : TableStages()->NumerosStagesDEleve(ANumeroEleve)) {
    TypeStage stage;
    if (TableStages()->TryLireArticle(numero, stage) && stage.Etat != ST_Interrompu) return true;
  }
  return false;
}

// ------------------------------------------------------------ TChaineStage

Chaine TChaineStage::StrEleve(const TypeStage& AArticle, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return VlmEleve::StrNomEleve(AArticle.NumeroEleve, AModeNomEtPrenom);
}

Chaine TChaineStage::StrEleve(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return StrEleve(LireStageOuLever(ANumero), AModeNomEtPrenom);
}

Chaine TChaineStage::StrDateNaissanceEleve(uint32_t ANumero) {
  return VlmEleve::StrDateNaissanceEleve(LireStageOuLever(ANumero).NumeroEleve);
}

Chaine TChaineStage::StrEMailEleve(uint32_t ANumero) {
  return BaseStages()->RequetesVisuEleve()->EmailEleve(LireStageOuLever(ANumero).NumeroEleve);
}

Chaine TChaineStage::StrAdresseEleve(uint32_t ANumero) {
  TypeInfosAdresse adresse;
  BaseStages()->RequetesVisuEleve()->InfosAdresseEleve(LireStageOuLever(ANumero).NumeroEleve, adresse);
  return adresse.Adresse1 + u" " + adresse.Adresse2 + u" " + adresse.Adresse3 + u" " + adresse.Adresse4 + u"\r\n" +
         adresse.CodePostal + u" " + adresse.Ville;
}

Chaine TChaineStage::StrPortableEleve(uint32_t ANumero) {
  TypeEleve eleve;
  if (!BaseStages()->XiEleve()->TryLireArticle(LireStageOuLever(ANumero).NumeroEleve, eleve)) return Chaine();
  return BaseStages()->RequetesVisuCoordonnees()->TelephonePortable(eleve.NumeroCoordonnees, 1);
}

Chaine TChaineStage::StrFiliereEleve(uint32_t ANumero) {
  TBaseXiTrv* base = BaseStages();
  const uint32_t numeroEleve = LireStageOuLever(ANumero).NumeroEleve;
  if (!base->XiEleve()->ArticleExiste(numeroEleve)) return Chaine();
  const uint32_t numeroClasse = base->RequetesEleve()->DerniereClasseDEleve(numeroEleve, PremiereDateAnnee(),
                                                                            base->ParametresAnnee()->GetDerniereDate());
  TypeClasse classe;
  if (!base->XiClasse()->TryLireArticle(numeroClasse, classe)) return Chaine();
  return base->XiFiliere()->GetLibelleCourt(classe.NumeroFiliere);
}

Chaine TChaineStage::StrFormationEleve(uint32_t ANumero) {
  TypeEleve eleve;
  TypeMEF mef;
  if (!BaseStages()->XiEleve()->TryLireArticle(LireStageOuLever(ANumero).NumeroEleve, eleve) ||
      !BaseStages()->XiMEF()->TryLireArticle(eleve.ScolariteActive.NumeroMEF, mef))
    return Chaine();
  return mef.LibelleLong;
}

Chaine TChaineStage::StrProfPrincipalEleve(uint32_t ANumero) {
  const uint32_t eleve = LireStageOuLever(ANumero).NumeroEleve;
  const Chaine professeurs =
      TClasse::StrProfesseursPrincipauxDeLEleve(eleve, BaseStages()->ParametresAnnee()->GetDerniereDate());
  if (professeurs != LoadResString(rsDomaineSans)) return professeurs;
  return TClasse::StrProfesseursPrincipauxDeLEleve(eleve, PremiereDateAnnee());
}

Chaine TChaineStage::StrClasseEleve(uint32_t ANumero) {
  return ChaineDeStage(ANumero, [](const TypeStage& S) {
    return VlmEleve::StrDerniereClasseEleve(S.NumeroEleve, PremiereDateAnnee(),
                                            BaseStages()->ParametresAnnee()->GetDerniereDate());
  });
}

Chaine TChaineStage::StrSessionDeStage(const TypeStage& AArticle) {
  return TSessionDeStage::StrLibelle(AArticle.NumeroSessionDeStage);
}

Chaine TChaineStage::StrSessionDeStage(uint32_t ANumero) {
  return ChaineDeStage(ANumero, [](const TypeStage& S) { return StrSessionDeStage(S); });
}

Chaine TChaineStage::StrTypeDeStage(const TypeStage& AArticle) {
  return TSessionDeStage::StrTypeDeStage(AArticle.NumeroSessionDeStage);
}

Chaine TChaineStage::StrTypeDeStage(uint32_t ANumero) {
  return ChaineDeStage(ANumero, [](const TypeStage& S) { return StrTypeDeStage(S); });
}

Chaine TChaineStage::StrSujetDeStage(const TypeStage& AArticle) {
  return TSujetDeStage::StrLibelle(AArticle.NumeroSujetDeStage);
}

Chaine TChaineStage::StrSujetDeStage(uint32_t ANumero) {
  return ChaineDeStage(ANumero, [](const TypeStage& S) { return StrSujetDeStage(S); });
}

Chaine TChaineStage::StrSujetDetaille(const TypeStage& AArticle, bool ASupprimerRC) {
  return ASupprimerRC ? UtilitaireFormatage::TUtilitaireChaine::EnleveRetourChariot(AArticle.SujetDetaille)
                      : AArticle.SujetDetaille;
}

Chaine TChaineStage::StrSujetDetaille(uint32_t ANumero, bool ASupprimerRC) {
  return ChaineDeStage(ANumero, [&](const TypeStage& S) { return StrSujetDetaille(S, ASupprimerRC); });
}

Chaine TChaineStage::StrEtat(const TypeStage& AArticle) {
  switch (AArticle.Etat) {
    case ST_AVenir: return LoadResString(rsDomaineStagePrevu);
    case ST_EnCours: return LoadResString(rsDomaineStageEnCours);
    case ST_Interrompu: return LoadResString(rsDomaineStageInterrompu);
    case ST_Termine: return LoadResString(rsDomaineStageTermine);
  }
  return Chaine();
}

Chaine TChaineStage::StrEtat(uint32_t ANumero) {
  return ChaineDeStage(ANumero, [](const TypeStage& S) { return StrEtat(S); });
}

Chaine TChaineStage::StrEntreprise(const TypeStage& AArticle) {
  return BaseStages()->RequetesVisuEntreprise()->RaisonSocialeEntreprise(AArticle.NumeroEntreprise);
}

Chaine TChaineStage::StrEntreprise(uint32_t ANumero) {
  return ChaineDeStage(ANumero, [](const TypeStage& S) { return StrEntreprise(S); });
}

Chaine TChaineStage::StrActiviteEntreprise(uint32_t ANumero) {
  return BaseStages()->RequetesVisuEntreprise()->DomaineProfessionnelEntreprise(
      LireStageOuLever(ANumero).NumeroEntreprise);
}

#define MK_CHAINE_ENTREPRISE(NOM, APPEL)                                                   \
  Chaine TChaineStage::NOM(const TypeStage& S) { return BaseStages()->RequetesVisuEntreprise()->APPEL; } \
  Chaine TChaineStage::NOM(uint32_t ANumero) {                                             \
    return ChaineDeStage(ANumero, [](const TypeStage& S) { return NOM(S); });               \
  }

MK_CHAINE_ENTREPRISE(StrAdresse1, Adresse1Entreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrAdresse2, Adresse2Entreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrAdresse3, Adresse3Entreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrAdresse4, Adresse4Entreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrCodePostal, CodePostalEntreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrVille, VilleEntreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrPays, PaysEntreprise(S.NumeroEntreprise))
MK_CHAINE_ENTREPRISE(StrFixe, TelephoneFixeEntreprise(S.NumeroEntreprise, true))
MK_CHAINE_ENTREPRISE(StrFax, AutreTelephoneEntreprise(S.NumeroEntreprise, true))

#undef MK_CHAINE_ENTREPRISE

Chaine TChaineStage::StrPeriode(uint32_t ANumero, bool AAvecAnnee, bool AAfficherInterruption) {
  return PeriodeDeStage(ANumero, TypeAnneeIntervalle::Toutes, AAvecAnnee, AAfficherInterruption);
}

Chaine TChaineStage::StrPeriodeAnneeCourante(uint32_t ANumero, bool AAvecAnnee, bool AAfficherInterruption) {
  return PeriodeDeStage(ANumero, TypeAnneeIntervalle::Courante, AAvecAnnee, AAfficherInterruption);
}

Chaine TChaineStage::StrPeriodeAnneePrecedente(uint32_t ANumero, bool AAvecAnnee, bool AAfficherInterruption) {
  return PeriodeDeStage(ANumero, TypeAnneeIntervalle::Precedentes, AAvecAnnee, AAfficherInterruption);
}

Chaine TChaineStage::StrDateInterruption(uint32_t ANumero, const Chaine& AFormat) {
  const TypeStage stage = LireStageOuLever(ANumero);
  return stage.DateInterruption > 0 ? FormatDateTime(AFormat, stage.DateInterruption) : Chaine();
}

Chaine TChaineStage::StrDateInterruption(uint32_t ANumero, bool AAvecAnnee) {
  return StrDateInterruption(ANumero, UtilitaireFormatage::TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee));
}
