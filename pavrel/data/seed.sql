-- The administrator, without whom no manager could be registered. Setup gives the account its password.

INSERT INTO 管理员 (MANAGER_ID, MANAGER_NAME, MANAGER_PASS, MANAGER_USER, MANAGER_BOOK, MANAGER_PHOTO)
VALUES ('admin', '管理员', '', 1, 1, '');
