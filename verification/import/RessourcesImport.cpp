#include "verification/import/RessourcesImport.h"

// ImportateursReference
const TResourceString rsImportSansIndexCle{"import.SansIndexCle", u"%s : la table %s n'a pas d'index sur sa clé"};
const TResourceString rsImportSansChamp{"import.SansChamp", u"%s : la table %s n'a pas de champ %s"};
const TResourceString rsImportSansIndexPredefinis{"import.SansIndexPredefinis",
                                                  u"%s : la table %s n'indexe pas ses articles prédéfinis"};
const TResourceString rsImportTableSourceIncompatible{
    "import.TableSourceIncompatible", u"%s : la table %s du carnet de notes n'a pas les articles de %s"};

// ComparateurTableXi, IndexComparaisonChamps, ComparateursBases
const TResourceString rsComparaisonAucuneCorrespondance{
    "import.ComparaisonAucuneCorrespondance",
    u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d"};
const TResourceString rsComparaisonArticleSourceInexistant{"import.ComparaisonArticleSourceInexistant",
                                                           u"Table source : article numéro %d inexistant"};
const TResourceString rsComparaisonErreurSurArticle{"import.ComparaisonErreurSurArticle", u"Erreur sur l'article d'"};
const TResourceString rsComparaisonReferenceNonTrouvee{"import.ComparaisonReferenceNonTrouvee",
                                                       u"Référence non trouvée : "};
const TResourceString rsComparaisonExceptionTranslation{
    "import.ComparaisonExceptionTranslation", u"Exception déclenchée lors de la translation des references :"};
const TResourceString rsComparaisonAucunArticleDest{"import.ComparaisonAucunArticleDest",
                                                    u"Table dest : aucun article correspondant à "};
const TResourceString rsComparaisonTitreTable{"import.ComparaisonTitreTable", u"Table [%s]"};
const TResourceString rsComparaisonNombresArticles{
    "import.ComparaisonNombresArticles",
    u"Les deux tables n'ont pas le même nombre d'articles : Table source : %d -> Table dest : %d"};
const TResourceString rsComparaisonArticlesDifferents{
    "import.ComparaisonArticlesDifferents", u"Les articles d'ident %d et %d sont différents : (Article Source : %s)"};
const TResourceString rsComparaisonChampsDifferents{"import.ComparaisonChampsDifferents", u"Champs différents"};
const TResourceString rsComparaisonTableDestinationInconnue{
    "import.ComparaisonTableDestinationInconnue",
    u"Aucune table de la base destination ne correspond à la table %s (numéro %d tenu par ident)"};
const TResourceString rsComparaisonRechercheEnCours{
    "import.ComparaisonRechercheEnCours",
    u"L'article numéro %d de la table %s est déjà recherché : ses références forment un cycle"};
const TResourceString rsIndexComparaisonChampSansComparaison{
    "import.IndexComparaisonChampSansComparaison", u"Index de comparaison de la table %s : le champ %s n'a pas de comparaison"};
const TResourceString rsComparaisonNonPreparee{
    "import.ComparaisonNonPreparee", u"Comparateur de la table %s : recherche d'article sans comparaison préparée"};

// GestionnaireResultatVerrouillageFichier
const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation{
    "import.GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation",
    u"la base %s est en cours d'utilisation."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation{
    "import.GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation",
    u"%d/%d fichiers de la base %s sont en cours d'utilisation."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule{
    "import.GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule", u"la base %s est en lecture seule."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule{
    "import.GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule",
    u"%d/%d fichiers de la base %s sont en lecture seule."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier{
    "import.GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier",
    u"Vous ne possédez pas les droits permettant d'écrire le fichier %s"};

// ImportateursEleveProfesseurService
const TResourceString rsImportServiceASupprimerNonTrouve{
    "import.ServiceASupprimerNonTrouve",
    u"Article à supprimer non trouvé. Table %s, article dans tessarin [EstService = %d, NumeroMatiere = %d, "
    u"NumeroClasse = %d, NumeroGroupe = %d, NumeroProfesseur = %d]"};
const TResourceString rsImportSimulationASupprimerNonTrouvee{
    "import.SimulationASupprimerNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [Libelle = %s, NumeroProfesseur = %d]"};
const TResourceString rsImportRelationEleveServiceASupprimerNonTrouvee{
    "import.RelationEleveServiceASupprimerNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, NumeroRelationPeriodeService = %d]"};
const TResourceString rsImportEchecModificationArrondi{"import.EchecModificationArrondi",
                                                       u"Echec de modification du champ Arrondi"};
const TResourceString rsImportEchecModificationCoefficient{"import.EchecModificationCoefficient",
                                                           u"Echec de modification du champ Coefficient"};

// ImportateursAppreciations
const TResourceString rsImportAppreciationGenresIncoherents{
    "import.AppreciationGenresIncoherents",
    u"Alerte : Incohérence des genres notations de la classe pour l'appréciation : GenreNotation %s, "
    u"NumeroPeriode = %d"};
const TResourceString rsImportAppreciationNonTrouvee{
    "import.AppreciationNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, NumeroClasse = %d, NumeroService = %d, "
    u"NumeroPeriode = %d, Rang = %d]"};
const TResourceString rsImportAppreciationAnnuelleNonTrouvee{
    "import.AppreciationAnnuelleNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, NumeroNiveau = %d, NumeroMetaMatiere = %d, "
    u"NumeroService = %d]"};
const TResourceString rsImportAppreciationGeneriqueNonTrouvee{
    "import.AppreciationGeneriqueNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [NumeroFamilleGenerique = %d, NumeroProfesseur = %d, "
    u"Libelle = %s]"};
const TResourceString rsImportFamilleGeneriqueNonTrouvee{
    "import.FamilleGeneriqueNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [Genre = %d, Libelle = %s, NumeroProfesseur = %d]"};
const TResourceString rsImportOrientationEleveNonTrouvee{
    "import.OrientationEleveNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, GenreOrientation = %d, Ordre = %d]"};
const TResourceString rsImportSousMatiereNonTrouvee{
    "import.SousMatiereNonTrouvee",
    u"Article à supprimer non trouvé. Table %s, article [Libelle = %s, NumeroMatiereMere = %d]"};
const TResourceString rsImportSousMatiereSuppressionImpossible{"import.SousMatiereSuppressionImpossible",
                                                               u"TSousMatiere.SuppressionArticleImpossible () = TRUE"};
const TResourceString rsImportBaseNonScolaire{"import.BaseNonScolaire",
                                              u"Import du carnet de notes : la base %s n'est pas une base scolaire"};
const TResourceString rsImportAppreciationNonImportee{
    "import.AppreciationNonImportee",
    u"Appréciation non importée (%s). Table %s, article [NumeroEleve = %d, NumeroClasse = %d, NumeroService = %d, "
    u"NumeroPeriode = %d, Rang = %d]"};
const TResourceString rsImportAppreciationNonSupprimee{
    "import.AppreciationNonSupprimee",
    u"Appréciation non supprimée (%s). Table %s, article [NumeroEleve = %d, NumeroClasse = %d, NumeroService = %d, "
    u"NumeroPeriode = %d, Rang = %d]"};
const TResourceString rsImportAppreciationAnnuelleNonImportee{
    "import.AppreciationAnnuelleNonImportee",
    u"Appréciation annuelle non importée (%s). Table %s, article [NumeroEleve = %d, NumeroNiveau = %d, "
    u"NumeroMetaMatiere = %d, NumeroService = %d]"};
const TResourceString rsImportAppreciationAnnuelleNonSupprimee{
    "import.AppreciationAnnuelleNonSupprimee",
    u"Appréciation annuelle non supprimée (%s). Table %s, article [NumeroEleve = %d, NumeroNiveau = %d, "
    u"NumeroMetaMatiere = %d, NumeroService = %d]"};
const TResourceString rsImportOrientationEleveNonImportee{
    "import.OrientationEleveNonImportee",
    u"Vœu d'orientation non importé (%s). Table %s, article [NumeroEleve = %d, GenreOrientation = %d, Ordre = %d]"};
const TResourceString rsImportOrientationEleveNonSupprimee{
    "import.OrientationEleveNonSupprimee",
    u"Vœu d'orientation non supprimé (%s). Table %s, article [NumeroEleve = %d, GenreOrientation = %d, Ordre = %d]"};
const TResourceString rsImportRaisonEleveAbsent{"import.RaisonEleveAbsent", u"élève absent de la base"};
const TResourceString rsImportRaisonAppreciationsCloturees{
    "import.RaisonAppreciationsCloturees", u"appréciations closes pour la classe sur cette période"};
const TResourceString rsImportRaisonSaisieNonPermise{"import.RaisonSaisieNonPermise",
                                                     u"saisie non permise au propriétaire du carnet"};

// ImportateursDevoirsNotes
const TResourceString rsImportDevoirReferenceServiceNonTrouvee{
    "import.DevoirReferenceServiceNonTrouvee", u"Référence du service numéro %d non trouvée dans la base tessarin"};
const TResourceString rsImportDevoirASupprimerNonTrouve{"import.DevoirASupprimerNonTrouve",
                                                        u"Devoir à supprimer non trouvé"};
const TResourceString rsImportDevoirProfesseurNEnseignePas{
    "import.DevoirProfesseurNEnseignePas", u"Le professeur Numero %d n'enseigne pas dans le service (Numero = %d)"};
const TResourceString rsImportDevoirServiceNonTrouve{
    "import.DevoirServiceNonTrouve", u"Service non trouvé dans Viramel : [NumeroService dans tessarin = %d]"};
const TResourceString rsImportRelationDevoirServiceModification{"import.RelationDevoirServiceModification",
                                                                u"Modification de la RelationDevoirService"};
const TResourceString rsImportDevoirModificationService{"import.DevoirModificationService",
                                                        u"Modification de la référence NumeroService du Devoir"};
const TResourceString rsImportRelationDevoirServiceCreation{
    "import.RelationDevoirServiceCreation", u"Création de la relation pour le devoir numéro %d et le service numéro %d"};
const TResourceString rsImportDevoirSuppressionPeriodeCloturee{
    "import.DevoirSuppressionPeriodeCloturee", u"Impossible de supprimer le devoir sur la période cloturée"};
const TResourceString rsImportAlerteGenresNotations{
    "import.AlerteGenresNotations",
    u"Alerte : Incohérence des genres notations de la classe : GenreNotation %s, NumeroPeriode = %d"};
const TResourceString rsImportEchecCreationNote{
    "import.EchecCreationNote",
    u"Echec de création de la note de l'élève numéro : %d. Cet élève pourrait être en doublon sur la base tessarin"};
const TResourceString rsImportDevoirsBaseIncompatible{"import.DevoirsBaseIncompatible",
                                                      u"%s : la base de l'école n'a pas les tables des notes"};
const TResourceString rsImportDevoirsSansComparateurs{
    "import.DevoirsSansComparateurs", u"%s : la suppression d'un article demande les comparateurs de l'import"};
const TResourceString rsImportDevoirVerrouille{
    "import.DevoirVerrouille",
    u"Devoir du %s (%s) verrouillé dans l'établissement : le carnet ne le remplace ni ne le supprime"};
const TResourceString rsImportDevoirNotationCloturee{
    "import.DevoirNotationCloturee",
    u"Devoir du %s (%s) à la notation close dans l'établissement : la version du carnet n'est pas importée"};
const TResourceString rsImportDevoirRemplace{
    "import.DevoirRemplace", u"Devoir du %s (%s) remplacé par celui du carnet : %d note(s) de l'établissement supprimée(s)"};
const TResourceString rsImportDevoirSupprime{
    "import.DevoirSupprime", u"Devoir du %s (%s) supprimé dans l'établissement comme dans le carnet : %d note(s) supprimée(s)"};
const TResourceString rsImportDevoirGardePeriodeCloturee{
    "import.DevoirGardePeriodeCloturee",
    u"Devoir du %s (%s) gardé dans l'établissement pour ses périodes closes : %d note(s) supprimée(s)"};
const TResourceString rsImportSousServiceNonCree{
    "import.SousServiceNonCree",
    u"Alerte : le sous-service %s du service numéro %d n'a pas pu être créé, ses devoirs ouverts y restant : le lien "
    u"reste sur le service"};

// ImportTessarin, ServiceImportTessarin
const TResourceString rsImportEchecLectureBaseTessarin{"import.EchecLectureBaseTessarin",
                                                       u"Echec de lecture de la base Tessarin %s"};
const TResourceString rsImportErreurImporter{"import.ErreurImporter", u"Erreur dans TImportTessarin.Importer"};
const TResourceString rsImportErreurSupprimerArticles{"import.ErreurSupprimerArticles",
                                                      u"Erreur dans TImportTessarin.SupprimerArticlesSupprimesTessarin"};
const TResourceString rsImportErreurImporterBase{"import.ErreurImporterBase",
                                                 u"Erreur dans TImportTessarin.ImporterBase"};
const TResourceString rsImportErreurPostTraitement{"import.ErreurPostTraitement",
                                                   u"Erreur Post traitement Import base\r\n Tessarin"};
const TResourceString rsImportExceptionTraitementImportation{"import.ExceptionTraitementImportation",
                                                             u"Exception dans TImportTessarin.TraitementImportation"};
const TResourceString rsImportExceptionSupprimerArticles{
    "import.ExceptionSupprimerArticles", u"Exception dans TImportTessarin.SupprimerArticlesSupprimesTessarin"};
const TResourceString rsImportErreurSupprimerArticlesTable{"import.ErreurSupprimerArticlesTable",
                                                           u"Erreur dans SupprimerArticlesSupprimesTessarin, Table %s"};
const TResourceString rsImportErreurSurTable{"import.ErreurSurTable", u"Erreur sur la table %s"};
const TResourceString rsImportExceptionImporterBaseTable{"import.ExceptionImporterBaseTable",
                                                         u"Exception dans TImportTessarin.ImporterBase table %s"};
const TResourceString rsImportExceptionImporterDonneesTable{"import.ExceptionImporterDonneesTable",
                                                            u"Exception dans TImportTessarin.ImporterDonneesTable %s"};
const TResourceString rsImportErreurSurArticle{"import.ErreurSurArticle", u"Erreur sur l'article %d"};
const TResourceString rsImportBaseCouranteInvalide{"import.BaseCouranteInvalide",
                                                   u"La base courante n'est pas une base scolaire chargée"};
const TResourceString rsImportBaseAuxiliaireNonCreee{"import.BaseAuxiliaireNonCreee",
                                                     u"La base du carnet de notes n'a pas pu être créée"};
