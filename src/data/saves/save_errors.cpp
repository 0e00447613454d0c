/*
 * Turns a held exception into one line of log text, following the chain of Inner causes.
 */
#include "data/saves/save_errors.h"

namespace Kestrad::Saves {

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const LoadErrorException& e) {
        // Nested causes print as "outer (inner)". These handlers must precede std::exception,
        // their base, or the cause would be lost.
        return e.Inner ? std::string(e.what()) + " (" + DescribeError(e.Inner) + ")" : e.what();
    } catch (const SaveErrorException& e) {
        return e.Inner ? std::string(e.what()) + " (" + DescribeError(e.Inner) + ")" : e.what();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Kestrad::Saves
